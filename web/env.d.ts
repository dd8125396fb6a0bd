/// <reference types="vite/client" />

interface ImportMetaEnv {
  /** HTTPS origin of the product web site and service; the API base is this + "/api". */
  readonly VITE_PRODUCT_ORIGIN?: string
  readonly VITE_APP_STORE_HOST?: string
}

declare module '*.vue' {
  import type { DefineComponent } from 'vue'
  const component: DefineComponent<object, object, unknown>
  export default component
}
