// Where the download centre reads the catalogue and sends its links: the product web site, or the loopback
// development service when the app talks to it.
import { apiEnvironment, serverBaseOf } from '@/core/api/apiEnvironment'
import { packageRule } from '@/site/download/catalog.mjs'
import { httpFetch } from '../bridge/httpFetch'
import type { CatalogFetch, PackageRule } from './releaseCatalogReader'

export const APP_STORE_HOST: string = import.meta.env.VITE_APP_STORE_HOST || 'apps.apple.com'

export interface DownloadSite {
  origin: string
  rule: PackageRule
  fetchCatalog: CatalogFetch
  /**
   * The address a site path is linked at. On the product site it stays a path of the embedded site, which the
   * desktop adapter opens on the product site in the default browser; on the development service it is absolute.
   */
  href(path: string): string
}

export function downloadSite(
  origin: string = serverBaseOf(apiEnvironment.getCurrentApiUrl()),
  productOrigin: string = apiEnvironment.productOrigin(),
): DownloadSite {
  return {
    origin,
    rule: packageRule({ siteOrigin: origin, appStoreHost: APP_STORE_HOST }),
    fetchCatalog: (path, init) => httpFetch(`${origin}${path}`, init),
    href: (path) => (origin === productOrigin ? path : `${origin}${path}`),
  }
}
