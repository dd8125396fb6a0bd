import { afterEach, describe, expect, it, vi } from 'vitest'
import { isoToZoneLocal } from '@/core/time/zoneConversion'
import {
  adjustHourByPeriod,
  formatDuration,
  formatTime,
  hasValidTimePatternAtStart,
  parseMultipleRecords,
  parseTimeRecord,
  preprocessMultilineInput,
  type ParsedRecord,
} from './timeParser'

const D = '2026-10-19'
const D1 = '2026-10-20'

describe.each(['Asia/Shanghai', 'America/New_York'])('records read in %s', (zone) => {
  const wall = (d: Date | null) => (d ? isoToZoneLocal(d, zone) : null)
  const span = (r: ParsedRecord) => [wall(r.startTime), wall(r.endTime), r.duration, r.content]

  it.each([
    ['09:00-10:30 开会 #工作/会议', `${D}T09:00`, `${D}T10:30`, 90, '开会 #工作/会议'],
    ['09：00-10：00 开会', `${D}T09:00`, `${D}T10:00`, 60, '开会'],
    ['0920-1112 阅读', `${D}T09:20`, `${D}T11:12`, 112, '阅读'],
    ['22:00-00:00 看书', `${D}T22:00`, `${D1}T00:00`, 120, '看书'],
    ['22:00-24:00 看书', `${D}T22:00`, `${D1}T00:00`, 120, '看书'],
    ['下午3点到5点半 开会', `${D}T15:00`, `${D}T17:30`, 150, '开会'],
    ['晚上8点到10点 看书', `${D}T20:00`, `${D}T22:00`, 120, '看书'],
    ['中午12点到1点 午饭', `${D}T12:00`, `${D}T13:00`, 60, '午饭'],
    ['9点到10点 晨跑', `${D}T09:00`, `${D}T10:00`, 60, '晨跑'],
    ['下午3点30到5点半 评审', `${D}T15:30`, `${D}T17:30`, 120, '评审'],
    ['8点30分到9点 早读', `${D}T08:30`, `${D}T09:00`, 30, '早读'],
    ['9点30 到 10点30 复盘', `${D}T09:30`, `${D}T10:30`, 60, '复盘'],
    ['9:30到10:30 读书', `${D}T09:30`, `${D}T10:30`, 60, '读书'],
    ['从9点开始1.5小时 写作', `${D}T09:00`, `${D}T10:30`, 90, '写作'],
    ['09:00:00-10:00:00 会议', `${D}T09:00`, `${D}T10:00`, 60, '会议'],
    ['写周报 14:00-15:00', `${D}T14:00`, `${D}T15:00`, 60, '写周报'],
    ['2026年3月8日 星期日 21:00 - 2026年3月8日 23:00 复盘', '2026-03-08T21:00', '2026-03-08T23:00', 120, '复盘'],
  ])('「%s」 is one record', (text, start, end, duration, content) => {
    const records = parseMultipleRecords(text, D, zone)
    expect(records.map(span)).toEqual([[start, end, duration, content]])
    expect(records[0]).toMatchObject({ isValid: true, isCrossDayRecord: false, original: text })
  })

  it.each([
    ['23:30-01:00 看书', [[`${D}T23:30`, `${D1}T00:00`, 30, '看书'], [`${D1}T00:00`, `${D1}T01:00`, 60, '看书']]],
    ['9:00-9:00 值班', [[`${D}T09:00`, `${D1}T00:00`, 900, '值班'], [`${D1}T00:00`, `${D1}T09:00`, 540, '值班']]],
  ])('「%s」 crosses midnight and becomes its two day parts', (text, parts) => {
    const records = parseMultipleRecords(text, D, zone)
    expect(records.map(span)).toEqual(parts)
    expect(records.every((r) => r.isValid && r.isCrossDayRecord === false && r.original === text)).toBe(true)
    expect(parseTimeRecord(text, D, zone)).toMatchObject({ isCrossDayRecord: true, isValid: true })
  })

  it.each([
    ['2530-2600 阅读', '无法识别时间格式', null, null, '2530-2600 阅读'],
    ['今天学习了2小时', '无法识别时间格式', null, null, '今天学习了2小时'],
    ['等了2小时 公交', '无法识别时间格式', null, null, '等了2小时 公交'],
    ['大约2小时 阅读', '无法识别时间格式', null, null, '大约2小时 阅读'],
    ['9:00 - 10:00', '缺少活动内容', `${D}T09:00`, `${D}T10:00`, ''],
    ['晚上8点 跑步', '只有开始时间', `${D}T20:00`, null, '跑步'],
    ['9点半 开会', '只有开始时间', `${D}T09:30`, null, '开会'],
    ['2026-03-08 09:00 开会', '只有开始时间', '2026-03-08T09:00', null, '开会'],
    ['', '输入为空', null, null, ''],
  ])('「%s」 is not a record: %s', (text, error, start, end, content) => {
    const r = parseTimeRecord(text, D, zone)
    expect({ error: r.error, isValid: r.isValid, start: wall(r.startTime), end: wall(r.endTime), content: r.content }).toEqual({
      error,
      isValid: false,
      start,
      end,
      content,
    })
    expect(r.openStart).toBe(error === '只有开始时间' ? true : undefined)
  })

  it('reads a later line by the notation listed first, not the first line', () => {
    const r = parseTimeRecord('9点到10点 开会\n09:30-10:30 补充', D, zone)
    expect(span(r)).toEqual([`${D}T09:30`, `${D}T10:30`, 60, '9点到10点 开会\n 补充'])
  })

  it('shows times on the zone clock', () => {
    const r = parseTimeRecord('07:05-23:50 出差', D, zone)
    expect([formatTime(r.startTime!, zone), formatTime(r.endTime!, zone)]).toEqual(['07:05', '23:50'])
  })
})

describe('duration forms', () => {
  afterEach(() => vi.useRealTimers())

  it.each([
    ['2小时 学习', 120, '学习'],
    ['学习2小时', 120, '学习'],
    ['1.5个小时 阅读', 90, '阅读'],
    ['40分钟 跑步', 40, '跑步'],
    ['24小时 学习', 1440, '学习'],
  ])('「%s」 runs from now, whatever the base day', (text, minutes, content) => {
    const now = new Date('2026-10-19T06:00:00Z')
    vi.useFakeTimers({ now })
    const r = parseTimeRecord(text, '2020-01-01', 'Asia/Shanghai')
    expect(r).toMatchObject({ isValid: true, duration: minutes, content, isCrossDayRecord: false })
    expect([r.startTime!.getTime(), r.endTime!.getTime()]).toEqual([now.getTime(), now.getTime() + minutes * 60_000])
  })

  it.each(['99999小时 学习', '25小时 学习', '1441分钟 学习', '从9点开始30小时 写作'])('refuses 「%s」: longer than a day', (text) => {
    vi.useFakeTimers({ now: new Date('2026-10-19T06:00:00Z') })
    const r = parseTimeRecord(text, '2026-10-19', 'Asia/Shanghai')
    expect(r).toMatchObject({ isValid: false, error: '时长不能超过24小时' })
    expect(parseMultipleRecords(text, '2026-10-19', 'Asia/Shanghai')).toEqual([expect.objectContaining({ isValid: false })])
  })
})

describe('grouping lines into records', () => {
  it('continues a record with the untimed lines after it', () => {
    const records = parseMultipleRecords('09:00-10:00 开会\n讨论了方案\n10:00-11:00 写代码', D, 'Asia/Shanghai')
    expect(records.map((r) => [r.content, r.isValid])).toEqual([
      ['开会\n讨论了方案', true],
      ['写代码', true],
    ])
  })

  it('keeps lines before the first timed line as records of their own', () => {
    const records = parseMultipleRecords('笔记一\n  \n09:00-10:00 会议', D, 'Asia/Shanghai')
    expect(records.map((r) => [r.content, r.error])).toEqual([
      ['笔记一', '无法识别时间格式'],
      ['会议', undefined],
    ])
  })

  it.each([
    ['a lone start before the first timed line', '9点 开会\n09:00-10:00 会议\n9点 补充', ['9点 开会', '09:00-10:00 会议\n9点 补充']],
    ['a span no reader accepts', '09:00-10:00 会议\n2530-2600 阅读', ['09:00-10:00 会议', '2530-2600 阅读']],
    ['blank input', ' \n\u3000\n', []],
  ])('groups %s', (_name, text, groups) => {
    expect(preprocessMultilineInput(text)).toEqual(groups)
  })

  it('gives nothing for blank text', () => {
    expect(parseMultipleRecords('  \n ', D, 'UTC')).toEqual([])
  })

  it.each([
    ['09:00-10:00 开会', true],
    ['2026-03-08 09:00-10:00 开会', true],
    ['学习2小时', true],
    ['2530-2600 阅读', true],
    ['9点 开会', false],
    ['讨论了方案', false],
    ['今天学习了2小时', false],
    ['我们今天上午在会议室讨论了 09:00-10:00', false],
    ['', false],
  ])('「%s」 opens a record: %s', (line, opens) => {
    expect(hasValidTimePatternAtStart(line)).toBe(opens)
  })
})

describe('small operations', () => {
  it.each([
    [90, '1小时30分钟'],
    [120, '2小时'],
    [45, '45分钟'],
    [0, '0分钟'],
  ])('formatDuration(%i) is %s', (minutes, text) => {
    expect(formatDuration(minutes)).toBe(text)
  })

  it.each([
    [8, '早上', 8],
    [9, '上午', 9],
    [12, '中午', 12],
    [1, '中午', 13],
    [3, '下午', 15],
    [12, '晚上', 12],
    [6, '傍晚', 18],
    [15, '下午', 15],
    [7, undefined, 7],
  ])('adjustHourByPeriod(%i, %s) is %i', (hour, period, result) => {
    expect(adjustHourByPeriod(hour, period)).toBe(result)
  })
})
