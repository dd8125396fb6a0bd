import { describe, expect, it } from 'vitest'
import { reviewDayLabel, reviewUpdatedText, todayInZone } from './reviewDayLabel'

// 00:30 on 6 March in Beijing is still 5 March in UTC and New York.
const NOW = Date.parse('2025-03-05T16:30:00Z')

describe('review day words', () => {
  it.each([
    ['2025-03-06', 'Asia/Shanghai', '今天'],
    ['2025-03-05', 'Asia/Shanghai', '昨天'],
    ['2025-03-05', 'America/New_York', '今天'],
    ['2025-03-04', 'America/New_York', '昨天'],
    ['2025-03-01', 'Asia/Shanghai', '3月1日周六'],
  ])('%s in %s reads %s', (date, zone, label) => {
    expect(reviewDayLabel(date, 'zh-CN', NOW, zone)).toBe(label)
  })

  it('cuts today in the user zone, not the device zone', () => {
    expect(todayInZone(NOW, 'Asia/Shanghai')).toBe('2025-03-06')
    expect(todayInZone(NOW, 'UTC')).toBe('2025-03-05')
  })

  it.each([
    [undefined, '未知'],
    ['nonsense', '未知'],
    ['2025-03-05', '今天'],
    ['2025-03-05T16:29:30Z', '刚刚'],
    ['2025-03-05T16:00:00Z', '30分钟前'],
    ['2025-03-05T10:30:00Z', '6小时前'],
    ['2025-03-02T16:30:00Z', '3天前'],
  ])('%s reads %s', (value, text) => {
    expect(reviewUpdatedText(value, NOW)).toBe(text)
  })
})
