// Writes the public web site's own files into the build output: the filled static pages, the getting-started
// guide, robots.txt, the sitemap and the verification files the deployment's settings ask for.
import { existsSync, readFileSync, writeFileSync } from 'node:fs'
import { createRequire } from 'node:module'
import { dirname, join } from 'node:path'
import type { Plugin } from 'vite'
import { productOriginOf } from '../core/api/apiEnvironment'
import { DESKTOP_RELEASE } from './downloadFolder'
import { guidePage } from './guidePage'
import { shippedCatalog, type ReleaseCatalog } from './shippedCatalog'
import { robotsTxt, sitemapXml, verificationFiles, type VerificationTokens } from './siteFiles'
import { fillSitePages, subresourceIntegrity, type PageSettings } from './sitePages'

export interface PublicSiteSettings extends Omit<PageSettings, 'cdnStylesheet' | 'cdnIntegrity'> {
  iosListingUrl: string | undefined
  /** The icon style sheet of the older landing page; unset, the public CDN's copy of our own package version. */
  cdnStylesheet?: string
  cdnIntegrity?: string
  verification: VerificationTokens
}

const require = createRequire(import.meta.url)

function bootstrapIconsStylesheet(): { url: string; integrity: string } {
  const root = dirname(require.resolve('bootstrap-icons/package.json'))
  const { version } = JSON.parse(readFileSync(join(root, 'package.json'), 'utf8')) as { version: string }
  return {
    url: `https://cdn.jsdelivr.net/npm/bootstrap-icons@${version}/font/bootstrap-icons.min.css`,
    integrity: subresourceIntegrity(readFileSync(join(root, 'font/bootstrap-icons.min.css'))),
  }
}

/** The style sheet address and its hash; a changed address must come with its own hash. */
export function cdnStylesheetOf(settings: Pick<PublicSiteSettings, 'cdnStylesheet' | 'cdnIntegrity'>): { url: string; integrity: string } {
  const url = settings.cdnStylesheet?.trim()
  const integrity = settings.cdnIntegrity?.trim()
  if (!url) {
    if (integrity) throw new Error('The CDN stylesheet hash is set without its address')
    return bootstrapIconsStylesheet()
  }
  if (!/^https:\/\//.test(url)) throw new Error('The CDN stylesheet must be an HTTPS address')
  if (!integrity || !/^sha(256|384|512)-[A-Za-z0-9+/]+=*$/.test(integrity)) {
    throw new Error('The CDN stylesheet needs its integrity hash (sha384-…)')
  }
  return { url, integrity }
}

/** The settings from the build's environment, with the defaults of the product's own site. */
export function publicSiteSettings(env: Record<string, string | undefined>): PublicSiteSettings {
  return {
    siteOrigin: productOriginOf(env.VITE_PRODUCT_ORIGIN),
    appStoreHost: env.VITE_APP_STORE_HOST || 'apps.apple.com',
    iosListingUrl: env.VITE_IOS_APP_STORE_URL,
    releaseVersion: DESKTOP_RELEASE.version,
    termsUrl: env.VITE_SITE_TERMS_URL || 'https://legal.velquora.com/terms',
    privacyUrl: env.VITE_SITE_PRIVACY_URL || 'https://legal.velquora.com/privacy',
    filingUrl: env.VITE_SITE_FILING_URL || 'https://beian.miit.gov.cn/',
    cdnStylesheet: env.VITE_SITE_CDN_STYLESHEET,
    cdnIntegrity: env.VITE_SITE_CDN_INTEGRITY,
    verification: {
      textFile: env.VITE_VERIFY_TEXT_TOKEN,
      bing: env.VITE_VERIFY_BING_TOKEN,
      google: env.VITE_VERIFY_GOOGLE_TOKEN,
      baiduCode: env.VITE_VERIFY_BAIDU_CODE,
      baiduToken: env.VITE_VERIFY_BAIDU_TOKEN,
    },
  }
}

/** What the static pages' markers are filled from: the shipped catalogue and the settings with the CDN hash. */
export function pageSources(webRoot: string, settings: PublicSiteSettings): { catalog: ReleaseCatalog; pageSettings: PageSettings } {
  const cdn = cdnStylesheetOf(settings)
  const source = JSON.parse(readFileSync(join(webRoot, 'site/download/releases.json'), 'utf8')) as ReleaseCatalog
  return {
    catalog: shippedCatalog(source, settings.iosListingUrl),
    pageSettings: { ...settings, cdnStylesheet: cdn.url, cdnIntegrity: cdn.integrity },
  }
}

/** The site's generated files besides the pages: the guide, robots.txt, the sitemap, the verification files. */
export function writeSiteFiles(outDir: string, webRoot: string, settings: PublicSiteSettings): void {
  const files = verificationFiles(settings.verification)
  writeFileSync(join(outDir, 'guide.html'), guidePage(webRoot))
  writeFileSync(join(outDir, 'robots.txt'), robotsTxt(settings.siteOrigin))
  writeFileSync(join(outDir, 'sitemap.xml'), sitemapXml(settings.siteOrigin))
  for (const [name, content] of Object.entries(files)) writeFileSync(join(outDir, name), content)
}

export function writePublicSite(outDir: string, webRoot: string, settings: PublicSiteSettings): void {
  const { catalog, pageSettings } = pageSources(webRoot, settings)
  verificationFiles(settings.verification)
  fillSitePages(outDir, webRoot, catalog, pageSettings)
  writeSiteFiles(outDir, webRoot, settings)
}

export function publicSite(webRoot: string, settings: () => PublicSiteSettings): Plugin {
  let resolved: PublicSiteSettings
  return {
    name: 'velquora-public-site',
    apply: 'build',
    // Settings are checked before bundling, so a malformed token fails fast.
    buildStart() {
      resolved = settings()
      verificationFiles(resolved.verification)
      cdnStylesheetOf(resolved)
    },
    writeBundle(options) {
      if (!options.dir || !existsSync(options.dir)) return
      writePublicSite(options.dir, webRoot, resolved)
    },
  }
}
