import { describe, expect, it } from 'vitest'
import { findHelpArticle, helpArticleIndex } from './helpArticleIndex'
import { chooseHelpView, resolveHelpSection } from './helpView'
import { classifyReleaseLine, releaseAnchor, releaseVersionOf, shownReleasePlatform } from './releaseNotes'

describe('help sections and views', () => {
  it.each([
    [{}, '', 'article', 'first-record'],
    [{ section: 'ios-guide' }, '', 'article', 'mobile'],
    [{ section: 'android' }, '', 'article', 'mobile'],
    [{ section: 'android', tools: 'legacy' }, '', 'legacy', 'mobile'],
    [{ section: 'feedback' }, '', 'legacy', 'feedback'],
    [{ section: 'product-intro' }, 'x', 'legacy', 'product-intro'],
    [{ section: 'terms-of-service', tools: 'legacy' }, '', 'legal', 'terms-of-service'],
    [{ section: 'privacy' }, '', 'legal', 'privacy'],
    [{ section: 'tags' }, '  tag ', 'search', 'tags'],
    [{ section: 'no-such-thing' }, '', 'header', 'no-such-thing'],
    [{ section: 'constructor' }, '', 'header', 'constructor'],
    [{ section: ['tags'] }, '', 'article', 'first-record'],
  ])('%j searching %j shows %s of %s', (query: { section?: unknown; tools?: unknown }, search, view, section) => {
    expect(chooseHelpView(query, search)).toBe(view)
    expect(resolveHelpSection(query.section)).toBe(section)
  })

  it('relates each article to the next two of the index, cyclically', () => {
    expect(helpArticleIndex).toHaveLength(20)
    expect(findHelpArticle('contact')!.related).toEqual(['first-record', 'day-canvas'])
    expect(findHelpArticle('faq')!.related).toEqual(['updates', 'contact'])
    expect(findHelpArticle('slides')).toMatchObject({ minutes: 3, screenshot: false, updated: '2026-10-17' })
    expect(findHelpArticle('wechat')).toMatchObject({ platforms: ['WeChat', 'Web'], updated: '2026-10-13' })
  })
})

describe('release notes', () => {
  it.each([
    [undefined, 'desktop-version-2-0-0', 'desktop'],
    ['web', 'desktop-version-2-0-0', 'web'],
    ['nonsense', 'ios-version-1-6-0', 'ios'],
    [undefined, 'version-1', 'web'],
    [undefined, 'mars-version-1-0-0', 'web'],
    [undefined, undefined, 'web'],
  ])('platform %j with anchor %j shows %s', (platform, anchor, shown) => {
    expect(shownReleasePlatform(platform, anchor)).toBe(shown)
  })

  it.each([
    ['网页版 v3.0.2 - 改版', '3.0.2', 'web-version-3-0-2'],
    ['Desktop V2.0.0 – x', '2.0.0', 'web-version-2-0-0'],
    ['无版本号', '无版本号', 'web-version-'],
  ])('%j reads as version %j', (title, version, anchor) => {
    expect(releaseVersionOf(title)).toBe(version)
    expect(releaseAnchor({ title, date: '', description: '' }, 'web')).toBe(anchor)
  })
})

describe('release note lines', () => {
  it.each([
    ['【新增】', { kind: 'tagged', tag: 'new', word: '新增', text: '' }],
    ['【重磅】 全新桌面端', { kind: 'tagged', tag: 'major', word: '重磅', text: '全新桌面端' }],
    ['- 列表更流畅', { kind: 'item', text: '列表更流畅' }],
    ['🛠 修复与改进', { kind: 'heading', text: '🛠 修复与改进' }],
    ['【其他】杂项', { kind: 'item', text: '【其他】杂项' }],
  ])('%j', (line, expected) => {
    expect(classifyReleaseLine(line)).toEqual(expected)
  })
})
