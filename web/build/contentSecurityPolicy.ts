// The entry page's Content-Security-Policy. Scripts come only from the app's own origin (the
// `velquora://` scheme in the shell, the web site's origin on the web); requests go to the one
// API base, which development builds may point at the loopback development service.
import type { Plugin } from 'vite'
import { LOCAL_API_URL, productOriginOf } from '../core/api/apiEnvironment'

export const CSP_PLACEHOLDER = '%VELQUORA_CONTENT_SECURITY_POLICY%'

/** The origins the build may call: the product service, and in development builds the loopback service too. */
export function apiOrigins(productOrigin: string | undefined, mode: string): string[] {
  const origins = [productOriginOf(productOrigin)]
  if (mode === 'development') origins.push(new URL(LOCAL_API_URL).origin)
  return origins
}

export function contentSecurityPolicy(productOrigin: string | undefined, mode: string): string {
  const api = apiOrigins(productOrigin, mode).join(' ')
  return [
    "default-src 'self'",
    "script-src 'self'",
    "object-src 'none'",
    "base-uri 'none'",
    // The desktop adapter reads the bytes of blob and data downloads before handing them to the shell.
    `connect-src 'self' blob: data: ${api}`,
    // Captcha and letter avatars are data addresses, previews blobs; avatars may be any HTTPS address.
    `img-src 'self' data: blob: https: ${api}`,
    `media-src 'self' data: blob: ${api}`,
    // Vue binds style attributes and the catalogue's inline markup may carry them.
    "style-src 'self' 'unsafe-inline'",
    "font-src 'self' data:",
    // The product guide shows the static getting-started guide in a frame.
    "frame-src 'self'",
  ].join('; ')
}

/** Fills the policy into the entry page, from the build's product origin and mode. */
export function entryPageCsp(): Plugin {
  let policy = ''
  return {
    name: 'velquora-entry-page-csp',
    configResolved(config) {
      policy = contentSecurityPolicy(config.env.VITE_PRODUCT_ORIGIN, config.mode)
    },
    transformIndexHtml: {
      order: 'pre',
      handler: (html) => html.replaceAll(CSP_PLACEHOLDER, policy),
    },
  }
}
