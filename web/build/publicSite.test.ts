// The site check: builds the public site's files the way the build does into a scratch folder, then reads
// every page as a crawler and a visitor without scripts would.
import { cpSync, existsSync, mkdtempSync, readFileSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { Window } from 'happy-dom'
import { beforeAll, describe, expect, it } from 'vitest'
import { packageRule } from '../site/download/catalog.mjs'
import { writeDownloadFolder } from './downloadFolder'
import { cdnStylesheetOf, publicSiteSettings, writePublicSite } from './publicSite'
import { shippedCatalog, type ReleaseCatalog } from './shippedCatalog'
import { SITE_PAGES, subresourceIntegrity } from './sitePages'

const webRoot = new URL('..', import.meta.url).pathname
const ORIGIN = 'https://site.example'
const LISTING = 'https://apps.apple.com/cn/app/velquora/id1234567890'
const APP_ROUTES = ['/', '/login', '/login?mode=register', '/help', '/app?guide=record']
// Placed on the web site beside the build, never part of it.
const BESIDE_THE_BUILD = [/^\/download\/packages\//, /^\/download\/android-installation\.(mp4|mov)$/]

const TITLES: Record<string, [string, string]> = {
  'download/index.html': ['下载 Velquora 溪笺｜网页版、桌面端与手机端', 'CollectionPage'],
  'features/index.html': ['时间记录怎么开始｜Velquora 溪笺使用介绍', 'WebPage'],
  'features/todo/index.html': ['待办清单与专注计时｜Velquora 溪笺', 'WebPage'],
  'features/journal/index.html': ['日记、每日复盘与每周回顾｜Velquora 溪笺印记', 'WebPage'],
  'index-seo.html': ['Velquora 溪笺｜时间记录、待办清单与日记复盘', 'SoftwareApplication'],
}

function siteSettings(extra: Record<string, string> = {}) {
  return publicSiteSettings({ VITE_PRODUCT_ORIGIN: ORIGIN, VITE_IOS_APP_STORE_URL: LISTING, ...extra })
}

function buildSite(extra: Record<string, string> = {}): string {
  const out = mkdtempSync(join(tmpdir(), 'site-'))
  cpSync(join(webRoot, 'public'), out, { recursive: true })
  const settings = siteSettings(extra)
  writeDownloadFolder(out, webRoot, { productOrigin: ORIGIN, appStoreHost: 'apps.apple.com', iosListingUrl: LISTING })
  writePublicSite(out, webRoot, settings)
  return out
}

function parse(html: string): Document {
  const window = new Window({ url: `${ORIGIN}/` })
  window.document.write(html)
  return window.document as unknown as Document
}

let out: string
beforeAll(() => { out = buildSite() })

function page(name: string): Document {
  return parse(readFileSync(join(out, name), 'utf8'))
}

function pageAddress(name: string): string {
  return name === 'index-seo.html' ? `${ORIGIN}/` : `${ORIGIN}/${name.replace(/index\.html$/, '')}`
}

describe.each(SITE_PAGES)('the page %s', (name) => {
  it('has its title, language, address on the site origin and one schema.org block', () => {
    const document = page(name)
    const [title, type] = TITLES[name]!
    expect(document.title).toBe(title)
    expect(document.documentElement.lang).toBe('zh-CN')
    expect(document.querySelector('link[rel="canonical"]')!.getAttribute('href')).toBe(pageAddress(name))
    expect(document.querySelector('meta[property="og:url"]')!.getAttribute('content')).toBe(pageAddress(name))
    const blocks = document.querySelectorAll('script[type="application/ld+json"]')
    expect(blocks).toHaveLength(1)
    const data = JSON.parse(blocks[0]!.textContent!)
    expect(data['@type']).toBe(type)
    expect(data.inLanguage).toBe('zh-CN')
    expect(data.url).toBe(pageAddress(name))
    if (name !== 'index-seo.html') expect(data.isPartOf).toMatchObject({ '@type': 'WebSite', url: `${ORIGIN}/` })
    expect(document.querySelector('meta[property="og:type"]')!.getAttribute('content')).toBe('website')
    expect(document.querySelector('link[rel="icon"]')!.getAttribute('href')).toBe('/velquora-icon.png')
    if (name === 'download/index.html') expect(document.querySelector('meta[property="og:site_name"]')!.getAttribute('content')).toBeTruthy()
  })

  it('versions every local style and script and skips to content that exists', () => {
    const document = page(name)
    const references = [...document.querySelectorAll('link[rel="stylesheet"], script[src]')]
      .map((element) => element.getAttribute('href') ?? element.getAttribute('src')!)
      .filter((address) => address.startsWith('/'))
    for (const address of references) expect(address, address).toMatch(/\?v=3\.0\.3$/)
    const skip = document.querySelector('a.skip-link')!.getAttribute('href')!
    expect(document.querySelector(skip), skip).not.toBeNull()
    if (name !== 'index-seo.html') {
      expect(document.querySelector('.site-nav [aria-current="page"]')!.getAttribute('href')).toBe(pageAddress(name).slice(ORIGIN.length))
    }
  })

  it('links only to built files, files placed beside the build, or the allowed app routes', () => {
    const document = page(name)
    const addresses = [...document.querySelectorAll('a[href], link[href], script[src], img[src], source[src]')]
      .map((element) => element.getAttribute('href') ?? element.getAttribute('src')!)
      .filter((address) => address.startsWith('/'))
    for (const address of addresses) {
      const path = address.replace(/[?#].*$/, '')
      if (APP_ROUTES.includes(address) || BESIDE_THE_BUILD.some((pattern) => pattern.test(path))) continue
      const file = join(out, path.endsWith('/') ? `${path}index.html` : path)
      expect(existsSync(file), address).toBe(true)
    }
    expect(readFileSync(join(out, name), 'utf8')).not.toContain('{{')
    // The older landing copy is for crawlers only.
    expect(addresses.filter((address) => address.startsWith('/index-seo'))).toEqual([])
  })
})

describe('the download page as written', () => {
  it('carries the direct links of the catalogue\'s published packages', () => {
    const catalog = shippedCatalog(JSON.parse(readFileSync(join(webRoot, 'site/download/releases.json'), 'utf8')) as ReleaseCatalog, LISTING)
    const rule = packageRule({ siteOrigin: ORIGIN, appStoreHost: 'apps.apple.com' })
    const document = page('download/index.html')
    for (const platform of ['macos', 'windows', 'ios', 'android']) {
      const links = [...document.querySelectorAll(`[data-platform="${platform}"] a`)]
      expect(links.map((link) => [link.getAttribute('href'), link.textContent]), platform)
        .toEqual(rule(catalog.platforms[platform], platform).map((item) => [item.url, item.label]))
    }
    const store = document.querySelector('[data-platform="ios"] a')!
    expect(store.getAttribute('target')).toBe('_blank')
    expect(store.getAttribute('rel')).toContain('noopener')
    expect(document.querySelector('#release-notice')!.getAttribute('role')).toBe('status')
    // Sizes only from the catalogue: the Android entry records one, the desktop entries do not yet.
    expect(document.querySelector('#card-android')!.textContent).toContain('安装包约 23.6 MB。')
    expect(document.querySelector('#card-macos')!.textContent).toContain('安装包大小以下载时显示为准。')
  })

  it('says so when the App Store listing is not set, instead of a dead link', () => {
    const bare = buildSite({ VITE_IOS_APP_STORE_URL: '' })
    const document = parse(readFileSync(join(bare, 'download/index.html'), 'utf8'))
    expect(document.querySelectorAll('[data-platform="ios"] a')).toHaveLength(0)
  })
})

describe('the older landing page', () => {
  it('loads the CDN icon style sheet only with its hash and anonymous mode', () => {
    const link = page('index-seo.html').querySelector('link[rel="stylesheet"]')!
    const bundled = readFileSync(join(webRoot, '../node_modules/bootstrap-icons/font/bootstrap-icons.min.css'))
    expect(link.getAttribute('href')).toMatch(/^https:\/\/cdn\.jsdelivr\.net\/npm\/bootstrap-icons@[\d.]+\/font\/bootstrap-icons\.min\.css$/)
    expect(link.getAttribute('integrity')).toBe(subresourceIntegrity(bundled))
    expect(link.getAttribute('crossorigin')).toBe('anonymous')
  })

  it.each([
    [{ cdnStylesheet: 'https://cdn.example/icons.css' }, /needs its integrity/],
    [{ cdnStylesheet: 'http://cdn.example/icons.css', cdnIntegrity: 'sha384-abc' }, /HTTPS/],
    [{ cdnIntegrity: 'sha384-abc' }, /without its address/],
  ])('refuses a changed style sheet setting %o', (settings, message) => {
    expect(() => cdnStylesheetOf(settings)).toThrow(message)
  })
})

describe('the site files', () => {
  it('asks crawlers to stay out of the app\'s service paths and names the sitemap', () => {
    const lines = readFileSync(join(out, 'robots.txt'), 'utf8').split('\n')
    for (const line of ['User-agent: *', 'Allow: /', 'Disallow: /admin', 'Disallow: /api', 'Disallow: /uploads/', `Sitemap: ${ORIGIN}/sitemap.xml`]) {
      expect(lines).toContain(line)
    }
  })

  it('lists the five public addresses in the sitemap with their last change', () => {
    const xml = readFileSync(join(out, 'sitemap.xml'), 'utf8')
    expect(xml).toContain('xmlns="http://www.sitemaps.org/schemas/sitemap/0.9"')
    expect([...xml.matchAll(/<loc>(.*?)<\/loc>/g)].map((match) => match[1]))
      .toEqual(['/', '/download/', '/features/', '/features/todo/', '/features/journal/'].map((path) => ORIGIN + path))
    expect([...xml.matchAll(/<lastmod>2026-10-18<\/lastmod>/g)]).toHaveLength(5)
  })

  it('writes each verification file only for a token that is set', () => {
    const text = '0123456789abcdef0123456789abcdef'
    const site = buildSite({
      VITE_VERIFY_TEXT_TOKEN: text,
      VITE_VERIFY_BING_TOKEN: text.toUpperCase(),
      VITE_VERIFY_GOOGLE_TOKEN: '0123456789abcdef',
      VITE_VERIFY_BAIDU_CODE: 'codeAB1234',
      VITE_VERIFY_BAIDU_TOKEN: text,
    })
    expect(readFileSync(join(site, `${text}.txt`), 'utf8')).toBe(text)
    expect(readFileSync(join(site, 'BingSiteAuth.xml'), 'utf8')).toMatch(/<users>\s*<user>0123456789ABCDEF0123456789ABCDEF<\/user>\s*<\/users>/)
    expect(readFileSync(join(site, 'google0123456789abcdef.html'), 'utf8')).toBe('google-site-verification: google0123456789abcdef.html')
    expect(readFileSync(join(site, 'baidu_verify_codeva-codeAB1234.html'), 'utf8')).toBe(text)
    expect(existsSync(join(out, 'BingSiteAuth.xml'))).toBe(false)
  })

  it.each([
    ['VITE_VERIFY_TEXT_TOKEN', '0123456789ABCDEF0123456789ABCDEF'],
    ['VITE_VERIFY_BING_TOKEN', '0123456789abcdef0123456789abcdef'],
    ['VITE_VERIFY_GOOGLE_TOKEN', '0123456789abcde'],
    ['VITE_VERIFY_BAIDU_CODE', 'code/../x1'],
  ])('fails the build on a malformed %s', (key, token) => {
    expect(() => buildSite({ [key]: token, VITE_VERIFY_BAIDU_TOKEN: '0123456789abcdef0123456789abcdef' })).toThrow(/expected form/)
  })

  it('puts the platform icons with their attribution and licence in the download folder', () => {
    for (const name of ['apple', 'windows', 'globe', 'app-store', 'android', 'wechat', 'ATTRIBUTION.txt', 'LICENSE-bootstrap-icons.txt']) {
      expect(existsSync(join(out, 'download/icons', name.includes('.') ? name : `${name}.svg`)), name).toBe(true)
    }
    expect(readFileSync(join(out, 'download/icons/app-store.svg'), 'utf8')).toContain('App Store')
  })
})
