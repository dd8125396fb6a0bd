import { describe, expect, it } from 'vitest'
import { advancedTopics, coreCategories } from './legacyHelpContent'
import { legacyEntryPage, legacyReleaseSummary, legacyReleaseVersion, searchLegacyHelp } from './legacyHelpSearch'

describe('older help view', () => {
  it.each([
    ['quick-start', 'quick-start'],
    ['common-questions', 'faq'],
    ['feedback', 'feedback'],
    ['version-updates', 'version-updates'],
    ['android', 'android-guide'],
    ['desktop', 'desktop'],
    ['about', 'intro'],
    ['toString', 'intro'],
    [undefined, 'intro'],
  ])('section %j opens %s', (section, page) => {
    expect(legacyEntryPage(section)).toBe(page)
  })

  it('searches titles and descriptions and names the kind', () => {
    expect(searchLegacyHelp('AI', coreCategories, advancedTopics).map((r) => [r.category.id, r.kind])).toEqual([
      ['ai-analysis', '高级功能'],
    ])
    expect(searchLegacyHelp('标签', coreCategories, advancedTopics).map((r) => r.kind)).toEqual(['核心功能', '高级功能'])
    expect(searchLegacyHelp('  ', coreCategories, advancedTopics)).toEqual([])
  })

  it.each([
    ['网页版 v3.0.2 - 改版', 'v3.0.2', '改版'],
    ['桌面端 V2.0.0 – 原生应用', 'V2.0.0', '原生应用'],
    ['iOS v1.6.0—小组件', 'v1.6.0', '小组件'],
    ['首发 版本', '首发', ''],
    ['v1.0', 'v1.0', ''],
  ])('%j reads as %j and %j', (title, version, summary) => {
    expect(legacyReleaseVersion(title)).toBe(version)
    expect(legacyReleaseSummary(title)).toBe(summary)
  })
})
