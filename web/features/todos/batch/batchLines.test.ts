import { describe, expect, it } from 'vitest'
import { DUPLICATE_TITLES_TEXT, LINE_LIMIT_TEXT, NO_LINES_TEXT, parseBatchLines, stripListMark } from './batchLines'

describe('stripListMark', () => {
  it.each([
    ['- 写周报', '写周报'],
    ['** • · 写周报', '写周报'],
    ['[ ] 写周报', '写周报'],
    ['[x]写周报', '写周报'],
    ['- [✔] 写周报', '写周报'],
    ['[] 写周报', '写周报'],
    ['1. 写周报', '写周报'],
    ['12、写周报', '写周报'],
    ['3) 写周报', '写周报'],
    ['(4) 写周报', '写周报'],
    ['（1） x', 'x'],
    ['（１）写周报', '写周报'],
    ['- [ ] 2. 写周报', '写周报'],
    ['2026.12.19 复盘', '2026.12.19 复盘'],
    ['3.5 小时阅读', '3.5 小时阅读'],
    ['写周报 - 草稿', '写周报 - 草稿'],
    ['[a] 写周报', '[a] 写周报'],
  ])('%s → %s', (line, title) => {
    expect(stripListMark(line)).toBe(title)
  })
})

describe('parseBatchLines', () => {
  it('makes one title a line and drops empty lines', () => {
    expect(parseBatchLines('1. 写周报\r\n\n  \n- 买菜')).toEqual({ titles: ['写周报', '买菜'], warning: '', error: '' })
  })

  it('keeps 30 of 35 lines and warns of the limit', () => {
    const text = Array.from({ length: 35 }, (_, i) => `${i + 1}. 任务${i + 1}`).join('\n')
    const result = parseBatchLines(text)
    expect(result.titles).toHaveLength(30)
    expect(result.titles[29]).toBe('任务30')
    expect(result.warning).toBe(LINE_LIMIT_TEXT)
    expect(LINE_LIMIT_TEXT).toBe('一次最多创建 30 项，本次预览已保留前 30 项，请把其余任务分批添加。')
  })

  it('keeps duplicates and says so', () => {
    expect(parseBatchLines('- 买菜\n* 买菜')).toEqual({ titles: ['买菜', '买菜'], warning: DUPLICATE_TITLES_TEXT, error: '' })
  })

  it('explains when no line holds a task', () => {
    expect(parseBatchLines(' - \n[ ]\n').error).toBe(NO_LINES_TEXT)
  })
})
