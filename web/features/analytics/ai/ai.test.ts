// @vitest-environment happy-dom
import '@/core/testing/happyDomNodeName'
import { beforeAll, describe, expect, it } from 'vitest'
import type { StoreRecord } from '@/features/capture/records/timeRecord.store'
import { dateChip, healthCounts } from './healthCounts'

// Loaded after the DOM patch above, as the sanitiser's own tests do.
let renderReport: (markdown: string) => string
let breakLongWords: (text: string) => string
beforeAll(async () => {
  ;({ renderReport, breakLongWords } = await import('./reportRendering'))
})

describe('rendering the AI report', () => {
  it.each([
    ['removes code fences', '```markdown\n## 总结\n```\n正文', (h: string) => !h.includes('```') && h.includes('<h2>总结</h2>')],
    ['replaces [object Object]', '花在 [OBJECT object] 上', (h: string) => h.includes('花在 数据 上')],
    ['drops stray marks from the text but keeps addresses', '**要点** __x__ [链](https://a.b/c_d#e)', (h: string) => h.includes('<strong>要点</strong>') && h.includes('href="https://a.b/c_d#e"')],
    ['cleans emoji from headings', '## 🎯 ➡️ 目标', (h: string) => h.includes('<h2>目标</h2>')],
    ['removes scripts', '正文<script>alert(1)</script>', (h: string) => !h.includes('<script') && h.includes('正文')],
    ['removes event handlers', '图 <img src=x onerror=alert(1)>', (h: string) => h.includes('<img') && !h.includes('onerror')],
    ['drops empty paragraphs', 'a\n\n&nbsp;\n\nb', (h: string) => !/<p>(&nbsp;|\s)*<\/p>/.test(h)],
  ])('%s', (_name, markdown, check) => {
    expect(check(renderReport(markdown))).toBe(true)
  })

  it.each([
    ['one paragraph', '正文\n\n记录今天，留给永远。\n—— 溪笺印记'],
    ['two paragraphs', '正文\n\n记录今天，留给永远。\n\n—— 溪笺印记'],
  ])('styles the signature in %s', (_name, markdown) => {
    expect(renderReport(markdown)).toMatch(/<div class="ai-signature"><p>记录今天，留给永远。<\/p><p>—— 溪笺印记<\/p><\/div>$/)
  })

  it('adds no signature to a report without it', () => {
    expect(renderReport('正文')).not.toContain('ai-signature')
  })

  it('breaks long words every 80 characters and long addresses every 60', () => {
    expect(breakLongWords('a'.repeat(170))).toBe(`${'a'.repeat(80)}&#8203;${'a'.repeat(80)}&#8203;${'a'.repeat(10)}`)
    expect(breakLongWords(`https://x.y/${'p'.repeat(60)}`).indexOf('&#8203;')).toBe(60)
  })
})

function rec(id: number, start: string, minutes: number, tags: string[] = ['x']): StoreRecord {
  const end = new Date(Date.parse(start) + minutes * 60_000).toISOString()
  return { id, start_time: start, end_time: end, content: id === 3 ? '' : `r${id}`, tags, hierarchicalTags: [], original_text: '', images: [], rating: 0, import_source: null, capture_location: null, created_at: start }
}

describe('health counts', () => {
  it('counts 2026-03-01..10 with a 3.5 h day', () => {
    const records = [rec(1, '2026-03-02T01:00:00Z', 150), rec(2, '2026-03-02T05:00:00Z', 60), rec(3, '2026-03-05T01:00:00Z', 600, [])]
    const { stats, details } = healthCounts(records, { first: '2026-03-01', last: '2026-03-10' }, new Set(['2026-03-05']), 'Asia/Shanghai', '自定义时间段')
    expect(stats).toMatchObject({ totalDays: 10, daysWithRecords: 2, emptyDays: 8, daysUnder8Hours: 1, recordsWithoutTags: 1, daysWithoutDiary: 1, totalRecords: 3 })
    expect(stats.avgDailyHours).toBeCloseTo((210 + 600) / 60 / 2)
    expect(details.shortDays).toEqual([{ date: '2026-03-02', hours: 3.5 }])
    expect(details.untagged).toEqual([{ date: '2026-03-05', start: '09:00', content: '（无内容）' }])
    expect(details.emptyDates).toHaveLength(8)
    expect(dateChip('2026-03-01')).toBe('3月1日（周日）')
  })
})
