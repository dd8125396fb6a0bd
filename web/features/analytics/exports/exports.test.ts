import { describe, expect, it } from 'vitest'
import type { StoreRecord } from '@/features/capture/records/timeRecord.store'
import { BOM, groupRecords, recordZipEntries, recordsCsv, recordsJson, recordsMarkdown } from './recordExports'
import { todosCsv } from './todoExports'

const ZONE = 'Asia/Shanghai'
const NOW = new Date('2026-03-03T04:00:00Z')

function record(id: number, start: string, end: string, content: string, tags: string[] = []): StoreRecord {
  return { id, start_time: start, end_time: end, content, tags, hierarchicalTags: [], original_text: '', images: [], rating: 0, import_source: null, capture_location: null, created_at: start }
}

// Two days in Beijing; the first has a review, the second none. 23:30 UTC on 1 March is 2 March here.
const records = [
  record(1, '2026-03-01T01:00:00Z', '2026-03-01T02:30:00Z', '写"周报"', ['工作', '工作/周报']),
  record(2, '2026-03-01T06:00:00Z', '2026-03-01T06:45:00Z', '读书'),
  record(3, '2026-03-01T23:30:00Z', '2026-03-02T00:00:00Z', '跑步', ['健康']),
]
const reviews = new Map([['2026-03-01', '今天不错\n继续']])
const groups = groupRecords(records, ZONE)

describe('record exports', () => {
  it('groups by the zone day and doubles quotes in the CSV', () => {
    expect(groups.map((g) => [g.date, g.day, g.records.length])).toEqual([['2026/3/1', '2026-03-01', 2], ['2026/3/2', '2026-03-02', 1]])
    const csv = recordsCsv(groups, reviews, ZONE)
    expect(csv.split('\n').slice(0, 2)).toEqual(['日期,开始时间,结束时间,内容,标签,时长(分钟)', '2026/3/1,09:00,10:30,"写""周报""","工作, 工作/周报",90'])
    expect(csv.startsWith(BOM)).toBe(false)
    expect(csv.endsWith('\n# 复盘笔记\n日期,内容\n2026/3/1,"今天不错 继续"')).toBe(true)
  })

  it('writes JSON with the reviews of days that have records', () => {
    const json = JSON.parse(recordsJson(groups, reviews, ZONE, NOW))
    expect(json).toMatchObject({ exportDate: NOW.toISOString(), recordsCount: 3, dailyReviews: { '2026-03-01': '今天不错\n继续' } })
    expect(json.records[2]).toEqual({ id: 3, date: '2026/3/2', startTime: records[2]!.start_time, endTime: records[2]!.end_time, content: '跑步', tags: ['健康'], duration: 30 })
    expect(JSON.parse(recordsJson(groups, new Map(), ZONE, NOW)).dailyReviews).toBeUndefined()
  })

  it('writes a Markdown day without a review section when it has none', () => {
    const md = recordsMarkdown(groups, reviews, ZONE, NOW)
    expect(md).toContain('## 2026/3/1\n\n**当日总时长**: 2小时15分钟\n\n- **09:00 - 10:30** (90分钟)\n  写"周报"\n  标签: `工作`, `工作/周报`\n')
    const second = md.slice(md.indexOf('## 2026/3/2'))
    expect(second).not.toContain('复盘笔记')
  })

  it('names ZIP files by day and puts a byte-order mark only in their CSVs', () => {
    const csv = recordZipEntries('csv', groups, reviews, ZONE, NOW)
    expect(csv.map((e) => e.name)).toEqual(['2026-3-1.csv', '2026-3-2.csv'])
    expect(csv.every((e) => e.content.startsWith(BOM))).toBe(true)
    expect(csv[0]!.content.endsWith('\n# 复盘笔记\n"今天不错\n继续"')).toBe(true)
    const md = recordZipEntries('markdown', groups, reviews, ZONE, NOW)
    expect(md[1]!.content).toBe('# 2026/3/2 时间记录\n\n**当日总时长**: 0小时30分钟\n**记录数**: 1 条\n\n- **07:30 - 08:00** (30分钟)\n  跑步\n  标签: `健康`\n')
    expect(JSON.parse(recordZipEntries('json', groups, reviews, ZONE, NOW)[0]!.content)).toMatchObject({ date: '2026/3/1', recordsCount: 2, review: '今天不错\n继续' })
  })
})

describe('todo CSV', () => {
  it('quotes by RFC 4180 and fills missing values', () => {
    const csv = todosCsv([
      { id: 1, title: 'a, "b"', status: 'completed', priority: 1, estimatedTime: 2, actualTime: 1.5, taskDate: '2026-03-01', completedAt: '2026-03-01T10:00:00Z', tags: ['x', 'y'], description: 'line\nbreak' },
      { id: 2, title: 'plain', status: 'pending' },
    ])
    expect(csv.split('\n')[1]).toBe('"a, ""b""",已完成,1,2,1.5,2026-03-01,2026-03-01T10:00:00Z,"x, y","line')
    expect(csv.split('\n').at(-1)).toBe('plain,待办,3,,,,,,')
  })
})

describe('the PDF page', () => {
  it.each([
    [3000, 2000, 'landscape'], [2000, 2000, 'portrait'],
  ])('a %i × %i canvas is %s and fits the printable area', async (w, h, orientation) => {
    const { pdfPlacement } = await import('./pagePicture')
    const place = pdfPlacement(w, h)
    expect(place.orientation).toBe(orientation)
    expect(place.width).toBeLessThanOrEqual((orientation === 'landscape' ? 297 : 210) - 20 + 1e-9)
    expect(place.x).toBeGreaterThanOrEqual(10 - 1e-9)
  })
})
