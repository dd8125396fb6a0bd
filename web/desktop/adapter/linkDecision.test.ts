import { describe, expect, it } from 'vitest'
import { decideLink, decideWindowOpen, type LinkFacts } from './linkDecision'

const PAGE = 'velquora://localhost/app'
const hosts = { siteHosts: ['localhost'], productOrigin: 'https://www.velquora.com' }
const link = (href: string, extra: Partial<LinkFacts> = {}): LinkFacts =>
  ({ href: new URL(href, PAGE).href, rawHref: href, target: '', download: null, ...extra })

describe('the link decision', () => {
  it.each([
    ['a download page opens the product site with query and fragment', link('/download/?from=app#mac'),
      { kind: 'external', url: 'https://www.velquora.com/download/?from=app#mac' }],
    ['the bare downloads page too', link('/downloads'), { kind: 'external', url: 'https://www.velquora.com/downloads' }],
    ['a download page on another host is no site page', link('https://example.com/download/', { target: '_blank' }),
      { kind: 'external', url: 'https://example.com/download/' }],
    ['a path that only starts like one is not', link('/downloader'), null],
    ['an empty download attribute downloads', link('blob:velquora://localhost/1', { download: '' }),
      { kind: 'download', url: 'blob:velquora://localhost/1', name: '' }],
    ['a download without an address does nothing', { ...link(''), rawHref: null, download: 'a.csv' }, null],
    ['a web link in a new tab opens externally', link('HTTPS://example.com/a', { target: '_blank' }),
      { kind: 'external', url: 'https://example.com/a' }],
    ['a mail link in a new tab opens externally', link('mailto:a@b.c', { target: '_blank' }), { kind: 'external', url: 'mailto:a@b.c' }],
    ['a web link in the same tab is left alone', link('https://example.com/a'), null],
    ['a blob image in a new tab opens as an image', link('blob:velquora://localhost/x.PNG?v=1', { target: '_blank' }),
      { kind: 'image', url: 'blob:velquora://localhost/x.PNG?v=1' }],
    ['an app-origin svg in a new tab opens as an image', link('/images/a.svg#top', { target: '_blank' }),
      { kind: 'image', url: 'velquora://localhost/images/a.svg#top' }],
    ['a name that only contains an image extension is not one', link('/a.pngx', { target: '_blank' }), null],
    ['a telephone link is left to the system opener', link('tel:+8612345', { target: '_blank' }), null],
  ])('%s', (_name, facts, expected) => {
    expect(decideLink(facts, PAGE, hosts)).toEqual(expected)
  })
})

describe('the window.open decision', () => {
  it.each([
    ['no address', undefined, { kind: 'collect' }],
    ['an empty address', '', { kind: 'collect' }],
    ['about:blank', 'about:blank', { kind: 'collect' }],
    ['a web address', 'https://example.com', { kind: 'external', url: 'https://example.com/' }],
    ['a download page', '/download/#win', { kind: 'external', url: 'https://www.velquora.com/download/#win' }],
    ['an app route', '/app', { kind: 'builtin' }],
  ])('%s', (_name, address, expected) => {
    expect(decideWindowOpen(address, PAGE, hosts)).toEqual(expected)
  })
})
