// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest'
import { applyReleaseCatalog, packageRule } from './catalog.mjs'

const SITE = 'https://www.velquora.com'
const rule = packageRule({ siteOrigin: SITE, appStoreHost: 'apps.apple.com' })
const entry = (url: string, extra: Record<string, unknown> = {}) =>
  ({ published: true, version: '3.0.3', packages: [{ label: '下载', url }], ...extra })

describe('the package rule', () => {
  it.each([
    ['a local msi for windows', 'windows', '/download/packages/windows/V.msi', true],
    ['a local msi for macos has the wrong extension', 'macos', '/download/packages/windows/V.msi', null],
    ['the same file as an absolute address is not local', 'windows', `${SITE}/download/packages/windows/V.msi`, false],
    ['an upper-case extension', 'android', '/download/packages/android/V.APK', true],
    ['a fragment', 'macos', 'https://cdn.example.com/V.dmg#x', null],
    ['an empty fragment', 'macos', 'https://cdn.example.com/V.dmg#', null],
    ['a user name', 'macos', 'https://me@cdn.example.com/V.dmg', null],
    ['plain http', 'macos', 'http://cdn.example.com/V.dmg', null],
    ['a protocol-relative address on the site', 'macos', '//www.velquora.com/download/packages/V.dmg', null],
    ['a local path leaving by dot segments', 'macos', '/download/packages/../V.dmg', null],
    ['another relative path', 'macos', 'packages/V.dmg', null],
    ['an App Store listing', 'ios', 'https://apps.apple.com/cn/app/velquora/id123456', false],
    ['an App Store listing with a closing slash', 'ios', 'https://apps.apple.com/app/id123456/', false],
    ['an App Store listing with a further segment', 'ios', 'https://apps.apple.com/app/id123456/reviews', null],
    ['an iOS listing on another host', 'ios', 'https://apps.example.com/app/id123456', null],
    ['an unknown platform', 'linux', '/download/packages/V.dmg', null],
    ['an address that does not parse', 'macos', 'https://[bad/V.dmg', null],
  ])('%s', (_name, platform, url, local) => {
    const kept = rule(entry(url), platform)
    expect(kept).toEqual(local === null ? [] : [{ label: '下载', url, version: '3.0.3', local }])
  })

  it.each([
    ['published as the string "true"', { published: 'true' }],
    ['an empty version', { version: '  ' }],
    ['a version that is not text', { version: 3 }],
    ['packages that are not a list', { packages: {} }],
  ])('hides an entry %s', (_name, change) => {
    expect(rule(entry('/download/packages/V.dmg', change), 'macos')).toEqual([])
  })

  it('trims the label and the version, keeps the address as written and skips invalid packages', () => {
    const packages = [{ label: ' ', url: '/download/packages/A.dmg' }, { label: 'x', url: 7 }, { label: ' DMG ', url: '/download/packages/B.dmg' }]
    expect(rule({ published: true, version: ' 3.0.3 ', packages }, 'macos')).toEqual([
      { label: 'DMG', url: '/download/packages/B.dmg', version: '3.0.3', local: true },
    ])
  })

  it('takes local files from the loopback development service under its own scheme', () => {
    const dev = packageRule({ siteOrigin: 'http://127.0.0.1:3000', appStoreHost: 'apps.apple.com' })
    expect(dev(entry('/download/packages/V.dmg'), 'macos')[0]?.local).toBe(true)
    expect(dev(entry('http://cdn.example.com/V.dmg'), 'macos')).toEqual([])
  })
})

const PAGE = ['macos', 'windows', 'ios', 'android']
  .map((p) => `<div data-platform="${p}">写好的</div><span data-status="${p}"></span><span data-version="${p}" hidden></span>`)
  .join('') + '<p id="release-notice">原文</p>'

describe('the download page reader', () => {
  const catalog = (platforms: Record<string, unknown>) => ({ schemaVersion: 1, platforms })

  it('fills the cards of valid platforms and names equal desktop versions once', () => {
    document.body.innerHTML = PAGE
    const shown = applyReleaseCatalog(document, catalog({
      macos: entry('/download/packages/V.dmg', { version: ' 3.0.3 ' }),
      windows: entry('https://cdn.example.com/V.exe'),
      ios: entry('https://apps.apple.com/app/id1/', { version: '以 App Store 为准' }),
      android: entry('/download/packages/V.apk', { published: false }),
    }), rule)
    expect(shown).toBe(3)
    const mac = document.querySelector('[data-platform="macos"] a')!
    expect(mac.hasAttribute('download')).toBe(true)
    expect(mac.className).toBe('button secondary')
    const win = document.querySelector('[data-platform="windows"] a') as HTMLAnchorElement
    expect([win.target, win.rel]).toEqual(['_blank', 'noopener noreferrer'])
    expect(document.querySelector('[data-version="macos"]')!.textContent).toBe('版本 3.0.3')
    expect(document.querySelector('[data-version="ios"]')!.textContent).toBe('以 App Store 为准')
    expect(document.querySelector('[data-status="ios"]')!.className).toBe('status available')
    expect(document.querySelector('[data-platform="android"]')!.textContent).toBe('写好的')
    expect(document.querySelector('#release-notice')!.textContent).toBe(
      '下载与查看小程序码无需登录。桌面端为 3.0.3；手机端以各自入口标注为准，安装前请查看下方说明。')
  })

  it('passes a catalogue whose only published entry is unknown, changing nothing', () => {
    document.body.innerHTML = PAGE
    expect(applyReleaseCatalog(document, catalog({ linux: entry('/download/packages/V.dmg') }), rule)).toBe(0)
    expect(document.querySelector('#release-notice')!.textContent).toBe('原文')
  })

  it.each([
    ['schema version 2', { schemaVersion: 2, platforms: {} }],
    ['platforms as a list', { schemaVersion: 1, platforms: [] }],
    ['no catalogue', null],
  ])('refuses %s', (_name, value) => {
    expect(() => applyReleaseCatalog(document, value)).toThrow('Unsupported release catalog')
  })
})
