// Fills the static site pages copied from web/public with the deployment's settings and the catalogue's
// current packages, so that every link works as written, without scripts. A marker left unknown stops the
// build: a page must never ship with a placeholder in a link.
import { createHash } from 'node:crypto'
import { readFileSync, writeFileSync } from 'node:fs'
import { join } from 'node:path'
import { packageRule } from '../site/download/catalog.mjs'
import type { ReleaseCatalog } from './shippedCatalog'

export const SITE_PAGES = [
  'download/index.html',
  'features/index.html',
  'features/todo/index.html',
  'features/journal/index.html',
  'index-seo.html',
]

export interface PageSettings {
  siteOrigin: string
  appStoreHost: string
  releaseVersion: string
  termsUrl: string
  privacyUrl: string
  filingUrl: string
  cdnStylesheet: string
  cdnIntegrity: string
}

const HTML_ESCAPES: Record<string, string> = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }

export function escapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (char) => HTML_ESCAPES[char]!)
}

/** The sha384 `integrity` value of a file's bytes. */
export function subresourceIntegrity(content: Buffer | string): string {
  return `sha384-${createHash('sha384').update(content).digest('base64')}`
}

function packageLinks(catalog: ReleaseCatalog, platform: string, settings: PageSettings): string {
  const rule = packageRule({ siteOrigin: settings.siteOrigin, appStoreHost: settings.appStoreHost })
  const packages = rule(catalog.platforms[platform], platform)
  if (packages.length === 0) {
    return platform === 'ios'
      ? '<span class="muted">上架后在此提供 App Store 链接</span>'
      : '<span class="muted">暂未提供安装包</span>'
  }
  return packages.map((item) => {
    const opens = item.local ? ' download' : ' target="_blank" rel="noopener noreferrer"'
    return `<a class="button primary" href="${escapeHtml(item.url)}"${opens}>${escapeHtml(item.label)}</a>`
  }).join('\n')
}

function versionText(catalog: ReleaseCatalog, platform: string): string {
  const entry = catalog.platforms[platform]
  const version = typeof entry?.version === 'string' ? entry.version.trim() : ''
  if (platform === 'ios') return escapeHtml(version || '以 App Store 为准')
  return version ? `版本 ${escapeHtml(version)}` : '版本信息稍后更新'
}

// The size the catalogue records for the platform's first package; none is ever guessed.
function sizeText(catalog: ReleaseCatalog, platform: string): string {
  const size = catalog.platforms[platform]?.packages[0]?.size
  if (typeof size !== 'number' || !Number.isFinite(size) || size <= 0) return '安装包大小以下载时显示为准。'
  return `安装包约 ${(size / 1048576).toFixed(1)} MB。`
}

/** Replaces every `{{name}}` and `{{name:platform}}` marker; throws on one it does not know. */
export function fillPage(html: string, catalog: ReleaseCatalog, settings: PageSettings): string {
  const values: Record<string, string> = {
    siteOrigin: settings.siteOrigin,
    version: encodeURIComponent(settings.releaseVersion),
    termsUrl: settings.termsUrl,
    privacyUrl: settings.privacyUrl,
    filingUrl: settings.filingUrl,
    cdnStylesheet: settings.cdnStylesheet,
    cdnIntegrity: settings.cdnIntegrity,
  }
  return html.replace(/\{\{([a-zA-Z]+)(?::([a-z]+))?\}\}/g, (marker, name: string, platform?: string) => {
    if (platform && name === 'packages') return packageLinks(catalog, platform, settings)
    if (platform && name === 'versionOf') return versionText(catalog, platform)
    if (platform && name === 'sizeOf') return sizeText(catalog, platform)
    if (!platform && Object.prototype.hasOwnProperty.call(values, name)) return escapeHtml(values[name]!)
    throw new Error(`Unknown site page marker ${marker}`)
  })
}

/** Puts the shared site navigation and footer into a page, marking the page's own link as current. */
export function withSiteFrame(html: string, page: string, frame: { header: string; footer: string }): string {
  const own = `<a href="/${page.replace(/index\.html$/, '')}">`
  const header = frame.header.replace(own, own.replace('>', ' aria-current="page">'))
  return html.replace('{{siteHeader}}', () => header.trimEnd()).replace('{{siteFooter}}', () => frame.footer.trimEnd())
}

/** One site page as served: its frame put in and every marker filled. */
export function filledSitePage(html: string, page: string, webRoot: string, catalog: ReleaseCatalog, settings: PageSettings): string {
  const frame = {
    header: readFileSync(join(webRoot, 'site/pages/siteHeader.html'), 'utf8'),
    footer: readFileSync(join(webRoot, 'site/pages/siteFooter.html'), 'utf8'),
  }
  const filled = fillPage(withSiteFrame(html, page, frame), catalog, settings)
  if (filled.includes('{{')) throw new Error(`Unfilled marker in ${page}`)
  return filled
}

export function fillSitePages(outDir: string, webRoot: string, catalog: ReleaseCatalog, settings: PageSettings): void {
  for (const page of SITE_PAGES) {
    const file = join(outDir, page)
    writeFileSync(file, filledSitePage(readFileSync(file, 'utf8'), page, webRoot, catalog, settings))
  }
}
