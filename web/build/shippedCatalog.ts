// The release catalogue as the build ships it: the source's values with the iOS listing address from a
// setting. Without one, iOS is marked unpublished: a published entry without a valid package would make the
// download centre refuse the whole catalogue.

interface CatalogPackage {
  label: string
  url: string
  [key: string]: unknown
}

interface CatalogEntry {
  published: unknown
  version: string
  packages: CatalogPackage[]
}

export interface ReleaseCatalog {
  schemaVersion: number
  platforms: Record<string, CatalogEntry>
}

export function shippedCatalog(source: ReleaseCatalog, iosListingUrl: string | undefined): ReleaseCatalog {
  const catalog = structuredClone(source)
  const ios = catalog.platforms.ios
  if (!ios) return catalog
  const url = (iosListingUrl ?? '').trim()
  if (url === '') ios.published = false
  else for (const item of ios.packages) item.url = url
  return catalog
}
