import { describe, expect, it } from 'vitest'
import type { ApiTimeRecord } from '@/core/api/services/recordsApi'
import { durationText, groupRecords, recordTagColor } from './linkedRecords'

const rec = (id: number, start: string, end: string): ApiTimeRecord => ({ id, startTime: start, endTime: end, content: '' })

describe('linked records', () => {
  it.each([[45, '45分钟'], [120, '2小时'], [90, '1小时30分钟']])('%i minutes read %s', (m, text) => {
    expect(durationText(m)).toBe(text)
  })

  it('groups newest first by local day with the day total', () => {
    const now = new Date(2026, 2, 10, 12).getTime()
    const groups = groupRecords(
      [rec(1, new Date(2026, 2, 9, 8).toISOString(), new Date(2026, 2, 9, 9).toISOString()),
        rec(2, new Date(2026, 2, 10, 8).toISOString(), new Date(2026, 2, 10, 8, 30).toISOString()),
        rec(3, new Date(2026, 2, 6, 8).toISOString(), new Date(2026, 2, 6, 8, 10).toISOString())],
      now,
    )
    expect(groups.map((g) => [g.heading, g.minutes])).toEqual([['今天 (3月10日)', 30], ['昨天 (3月9日)', 60], ['2026年3月6日 星期五', 10]])
  })

  it('colours a tag by the user, else by its root hash', () => {
    expect(recordTagColor('工作/开发', { 工作: '#123456' })).toBe('#123456')
    expect(recordTagColor('a/b', {})).toBe(recordTagColor('a', {}))
    expect(recordTagColor('a', {})).toBe('#e377c2') // 97 % 7 = 6
  })
})
