import { describe, expect, it } from 'vitest'
import { readDraftText, writeDraftText, type DraftRow } from './recordDraftText'

const row = (start: string, end: string, content: string, tags: string[] = []): DraftRow => ({ start, end, content, tags })

describe('the draft text', () => {
  it('writes one line per row and reads the same rows back', () => {
    const rows = [
      row('2026-03-10T09:00', '2026-03-10T10:00', 'C:\\temp 里 #1 号方案', ['工作']),
      row('2026-03-10T22:00', '2026-03-11T01:00', '值班\n夜里', ['工作/值班', '有 空格', 'q"uote\\']),
      row('', '2026-03-10T12:00', '午饭'),
      row('', '', '不知道何时'),
    ]
    const text = writeDraftText(rows, '2026-03-09')
    expect(text.split('\n')).toEqual([
      '2026-03-10 09:00-10:00 C:\\\\temp 里 \\#1 号方案 #工作',
      '2026-03-10 22:00-2026-03-11 01:00 值班 夜里 #工作/值班 #"有 空格" #"q\\"uote\\\\"',
      '2026-03-10 待补充-12:00 午饭',
      '2026-03-09 待补充-待补充 不知道何时',
    ])
    const read = readDraftText(text, '2026-03-09')
    expect(read).toEqual({ rows: [rows[0], { ...rows[1], content: '值班 夜里' }, rows[2], row('', '', '不知道何时')] })
  })

  it.each([
    ['dates left out are the reference date', '9：05 ～ 10:30 读书', row('2026-03-10T09:05', '2026-03-10T10:30', '读书')],
    ['an end date on its own', '22:00-2026-03-11 01:00 值班 #工作', row('2026-03-10T22:00', '2026-03-11T01:00', '值班', ['工作'])],
    ['a T between date and time', '2026-03-09T08:00至09:00 跑步', row('2026-03-09T08:00', '2026-03-09T09:00', '跑步')],
    ['a hash inside a word', '10:00-11:00 学 C# 语言', row('2026-03-10T10:00', '2026-03-10T11:00', '学 C# 语言')],
    ['repeated tags once', '10:00-11:00 读书 #a #a', row('2026-03-10T10:00', '2026-03-10T11:00', '读书', ['a'])],
    ['a quoted tag with a space', '10:00-11:00 读书 #"深度 阅读"', row('2026-03-10T10:00', '2026-03-10T11:00', '读书', ['深度 阅读'])],
  ])('reads %s', (_name, line, expected) => {
    expect(readDraftText(line, '2026-03-10')).toEqual({ rows: [expected] })
  })

  it.each([
    ['读书一小时', '第 1 行格式不完整，请按“09:00-10:00 活动 #标签”填写，每条记录独占一行'],
    ['09:00-10:00 a\n\n10:00-11:00 #"open', '第 2 行标签引号格式有误'],
    ['09:00-10:00 读书 #a/b/c/d', '第 1 行标签无效'],
    ['09:00-10:00 读书 #a//b', '第 1 行标签无效'],
    ['09:00-10:00 读书 #', '第 1 行标签无效'],
    ['09:00-10:00 读书 #a #b #c #d #e #f', '第 1 行最多 5 个标签'],
    ['09:00-10:00 #读书', '第 1 行请填写活动内容'],
    [Array(31).fill('09:00-10:00 a').join('\n'), '一次最多保存 30 条记录，请分批处理'],
  ])('refuses %j', (text, error) => {
    expect(readDraftText(text, '2026-03-10')).toEqual({ error })
  })
})
