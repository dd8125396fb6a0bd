import { describe, expect, it } from 'vitest'
import type { ArchiveEntry } from './archiveEntries'
import { entryFromReview, entryFromSummary, mergeEntries } from './archiveEntries'
import { rangeOfDates } from './archiveExportData'
import { filterEntries, galleryRowHeight, monthHeaders, PAGE_SIZE, updateTimeText, wordCountFits, yearCounts } from './archiveView'

const entry = (date: string, text = '', content = ''): ArchiveEntry => ({ date, content, plainContent: text, wordCount: text.length, firstImage: '' })

describe('the archive list', () => {
  it('keeps a date once, with the full content over a summary', () => {
    const merged = mergeEntries(
      [entryFromSummary({ date: '2025-03-01', excerpt: '摘要', wordCount: 2, firstImage: '' })],
      [entryFromReview({ date: '2025-03-01', content: '<p>全文</p>', plainContent: '全文' }), entry('2025-03-03')],
    )
    expect(merged.map((e) => [e.date, e.content])).toEqual([['2025-03-03', ''], ['2025-03-01', '<p>全文</p>']])
  })

  it('finds a day by its theme even when the text lacks the word', () => {
    const list = [entry('2025-03-01', '爬山'), entry('2025-03-02', '看书')]
    const found = filterEntries(list, { year: null, month: null, search: '周年' }, (e) => (e.date === '2025-03-02' ? '结婚周年' : e.plainContent), (d) => d)
    expect(found.map((e) => e.date)).toEqual(['2025-03-02'])
  })

  it('pages 450 entries in steps of 200', () => {
    const all = Array.from({ length: 450 }, (_, i) => entry(`2025-01-${String((i % 28) + 1).padStart(2, '0')}`))
    const shown = [1, 2, 3].map((pages) => all.slice(0, pages * PAGE_SIZE).length)
    expect(shown).toEqual([200, 400, 450])
  })

  it('counts years and months, and heads every month but the newest', () => {
    const list = [entry('2025-03-02'), entry('2025-03-01'), entry('2025-02-10'), entry('2024-12-01')]
    expect(yearCounts(list).map((y) => [y.year, y.count, y.months[2]])).toEqual([[2025, 3, 2], [2024, 1, 0]])
    expect([...monthHeaders(list)]).toEqual([['2025-02', 1], ['2024-12', 1]])
  })

  it.each([
    ['a short title', '读书', false, 320, true],
    ['fourteen ideographs', '一二三四五六七八九十一二三四', false, 320, false],
    ['the same beside a thumbnail', '一二三四五六七八', true, 320, false],
    ['a wider sidebar', '一二三四五六七八九十一二三四', false, 364, true],
  ])('fits the word count beside %s', (_n, title, thumb, width, fits) => {
    expect(wordCountFits(title, thumb, width)).toBe(fits)
  })

  it('sizes gallery rows by the formula', () => {
    expect(galleryRowHeight(4)).toBe('clamp(178px, calc((100cqw - 39px) / 5.5556), 300px)')
    expect(galleryRowHeight(2)).toBe('clamp(260px, calc((100cqw - 13px) / 2.7778), 420px)')
  })

  it.each([
    ['today with a time', '2025-03-12T01:05:00Z', '今天 09:05'],
    ['yesterday', '2025-03-11T01:05:00Z', '星期二 09:05'],
    ['a bare day within the week', '2025-03-07', '星期五'],
    ['older', '2025-02-01T01:00:00Z', '2025/2/1'],
    ['unreadable', 'soon', '日期格式错误'],
    ['absent', undefined, '未知'],
  ])('reads the update time of %s', (_n, value, text) => {
    const beijing = (ms: number) => new Date(ms + 8 * 3600_000)
    expect(updateTimeText(value, '2025-03-12', beijing)).toBe(text)
  })

  it('names a selection by its earliest and latest day', () => {
    expect(rangeOfDates(['2025-03-03', '2025-03-01'])).toBe('2025-03-01 ~ 2025-03-03')
    expect(rangeOfDates(['2025-03-03'])).toBe('2025-03-03')
  })
})
