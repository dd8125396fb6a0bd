import { describe, expect, it } from 'vitest'
import { publicSiteSettings } from './publicSite'
import { siteAnswers } from './publicSiteInDev'

const webRoot = new URL('..', import.meta.url).pathname
const ORIGIN = 'https://site.example'
const answer = siteAnswers(webRoot, publicSiteSettings({ VITE_PRODUCT_ORIGIN: ORIGIN }), {
  productOrigin: ORIGIN, appStoreHost: 'apps.apple.com', iosListingUrl: undefined,
})
const text = (path: string) => String(answer(path)?.body ?? '')

describe('the public site on the dev server', () => {
  it.each(['/download/', '/download/index.html', '/features/', '/features/todo/', '/features/journal/', '/index-seo.html'])(
    'fills %s as the build does', (path) => {
      expect(answer(path)?.type).toMatch(/^text\/html/)
      expect(text(path)).not.toContain('{{')
      expect(text(path)).toContain(`${ORIGIN}/`)
    },
  )

  it.each([
    ['/robots.txt', /^text\/plain/, `Sitemap: ${ORIGIN}/sitemap.xml`],
    ['/sitemap.xml', /^application\/xml/, `<loc>${ORIGIN}/features/todo/</loc>`],
    ['/guide.html', /^text\/html/, '<html'],
    ['/download/releases.json', /^application\/json/, '"platforms"'],
    ['/download/icons/apple.svg', /^image\/svg\+xml/, '<svg'],
  ])('serves the generated %s', (path, type, content) => {
    expect(answer(path)?.type).toMatch(type)
    expect(text(path)).toContain(content)
  })

  it.each(['/', '/login', '/download', '/assets/x.js', '/../package.json', '/download/%2e%2e/%2e%2e/package.json', '/%E0%A4%A'])(
    'leaves %s to the app and the dev server', (path) => {
      expect(answer(path)).toBeUndefined()
    },
  )
})
