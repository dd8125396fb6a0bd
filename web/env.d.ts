/// <reference types="vite/client" />

interface ImportMetaEnv {
  /** HTTPS origin of the product web site and service; the API base is this + "/api". */
  readonly VITE_PRODUCT_ORIGIN?: string
  readonly VITE_APP_STORE_HOST?: string
  /** The site footer's maker facts (deployment data; development placeholders otherwise). */
  readonly VITE_SITE_COMPANY?: string
  readonly VITE_SITE_YEAR?: string
  readonly VITE_SITE_FILING?: string
  readonly VITE_SITE_FILING_URL?: string
  readonly VITE_SITE_TERMS_URL?: string
  readonly VITE_SITE_PRIVACY_URL?: string
  readonly VITE_SITE_EMAIL?: string
  readonly VITE_SITE_WECHAT?: string
  readonly VITE_SITE_WECHAT_QR?: string
  readonly VITE_SITE_ANDROID_URL?: string
  /** The admin console's system owner; empty: nobody (development builds: the development service's owner). */
  readonly VITE_ADMIN_OWNER_EMAIL?: string
}

declare module '*.vue' {
  import type { DefineComponent } from 'vue'
  const component: DefineComponent<object, object, unknown>
  export default component
}

declare module 'virtual:source-interface-strings' {
  /** The zh column of the interface string table (web/build/sourceInterfaceStrings.ts). */
  const strings: Record<string, string>
  export default strings
}
