import { describe, expect, it } from 'vitest'
import { alignmentTexts } from './workspaceAlignmentTexts'

describe('page alignment texts', () => {
  it.each([['zh-HK', '頁面對齊'], ['zh-TW', '頁面對齊'], ['en', 'Page alignment'], ['ko', '페이지 정렬'], ['fr', '页面对齐'], ['zh', '页面对齐']])(
    '%s reads %s', (locale, title) => {
      expect(alignmentTexts(locale).title).toBe(title)
    })
})
