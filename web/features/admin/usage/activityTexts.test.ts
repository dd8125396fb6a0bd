import { describe, expect, it } from 'vitest'
import { activityDetail, dayLabel, relativeTime } from './activityTexts'

const NOW = Date.parse('2026-03-10T12:00:00Z')
const ago = (ms: number) => new Date(NOW - ms).toISOString()

describe('activity texts', () => {
  it.each([
    [30_000, '刚刚'], [5 * 60_000, '5分钟前'], [3 * 3_600_000, '3小时前'], [2 * 86_400_000, '2天前'],
  ])('%i ms ago is %s', (ms, text) => {
    expect(relativeTime(ago(ms), NOW)).toBe(text)
  })

  it('labels days by the local calendar', () => {
    const local = (d: number, h: number) => new Date(2026, 2, d, h).toISOString()
    const now = new Date(2026, 2, 10, 9).getTime()
    expect([local(10, 1), local(9, 23), local(7, 12), local(1, 12)].map(at => dayLabel(at, now))).toEqual(['今天', '昨天', '3天前', '3月1日'])
  })

  it.each([
    ['feature_usage', { templateName: '晨间', tagCount: 3, result: 'failed' }, '模板：晨间 · 3 个标签 · 执行失败'],
    ['publish_weekly_journal', '{"weekStart":"2026-03-02","wordCount":800,"score":4}', '周起始 2026-03-02 · 800 字 · 评分 4'],
    ['export_data', { feature: 'imprint', format: 'pdf', scope: 'week', itemCount: 3 }, '印记 · PDF · 按周 · 3 篇'],
    ['export_data', { feature: 'records', format: 'pdf' }, ''],
    ['complete_todo', { actualTime: 25 }, '实际用时 25 分钟'],
    ['create_review', '{broken', ''],
    ['login', { any: 1 }, ''],
  ])('%s detail', (type, detail, text) => {
    expect(activityDetail(type, detail)).toBe(text)
  })
})
