export interface PublishedPackage {
  label: string
  url: string
  version: string
  local: boolean
}

export interface PackageRuleSettings {
  /** The origin that serves /download/packages/ (the product web site). */
  siteOrigin: string
  /** The App Store's web host, for the iOS listing. */
  appStoreHost: string
}

export declare const PLATFORM_KEYS: readonly ['macos', 'windows', 'ios', 'android']
export declare function packageRule(settings: PackageRuleSettings): (entry: unknown, platform: string) => PublishedPackage[]
export declare function publishedPackages(entry: unknown, platform: string): PublishedPackage[]
/** `rule` defaults to `publishedPackages`. */
export declare function applyReleaseCatalog(
  document: Document,
  catalog: unknown,
  rule?: (entry: unknown, platform: string) => PublishedPackage[],
): number
