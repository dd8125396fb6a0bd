import { describe, expect, it } from 'vitest'
import { normalizeInputTimestamps } from './timeParserTimestamps'

const D = '2026-10-19'

describe.each(['Asia/Shanghai', 'America/New_York'])('normalizeInputTimestamps in %s', (zone) => {
  it.each([
    ['a range of two timestamps', '2026年3月8日 星期日 21:00 - 2026年3月8日 23:00 复盘', '21:00 - 23:00 复盘', '2026-03-08'],
    ['the end’s date is ignored', '2026年3月8日 21:00 到 2026年3月9日 01:00 夜班', '21:00 到 01:00 夜班', '2026-03-08'],
    ['a timestamp with seconds and a weekday', '2026.03.08 周日 09:00:30 开会', '09:00 开会', '2026-03-08'],
    ['时 and 分', '2026/3/8 9时5分 开会', '09:05 开会', '2026-03-08'],
    ['a timestamp within the first three characters', 'ab2026-03-08 09:00 开会', 'ab09:00 开会', '2026-03-08'],
    ['a date that does not exist keeps the base day', '2026-02-30 09:00 开会', '09:00 开会', D],
    ['a tilde joins a second timestamp', '2026-03-08 09:00 ~ 2026-03-09 10:00 复盘', '09:00 ~ 10:00 复盘', '2026-03-08'],
    ['seconds at the start and after the connector', '09:00:00-10:00:45 会议', '09:00-10:00 会议', D],
    ['full-width colons', '9：00：30到10：00：45 会议', '9：00到10：00 会议', D],
  ])('rewrites %s', (_name, text, rewritten, baseDate) => {
    expect(normalizeInputTimestamps(text, D, zone)).toEqual({ text: rewritten, baseDate })
  })

  it.each([
    ['a timestamp that starts too late', '会议在 2026-03-08 09:00'],
    ['an hour past 23', '2026-03-08 25:00 开会'],
    ['a minute past 59', '2026-03-08 09:60 开会'],
  ])('leaves %s as it stands', (_name, text) => {
    expect(normalizeInputTimestamps(text, D, zone)).toEqual({ text, baseDate: D })
  })

  it.each([
    ['a second timestamp without a connector', '2026-03-08 09:00 开会 2026-03-09 10:00', '09:00 开会 2026-03-09 10:00'],
    ['a third timestamp', '2026-03-08 09:00-2026-03-08 10:00-2026-03-08 11:00 x', '09:00-10:00-2026-03-08 11:00 x'],
  ])('takes no more than a range: %s', (_name, text, rewritten) => {
    expect(normalizeInputTimestamps(text, D, zone)).toEqual({ text: rewritten, baseDate: '2026-03-08' })
  })
})
