import { describe, expect, it } from 'vitest'
import { matchOpenTodos, shortTaskLabel, splitHashTags } from './focusCaptureText'

describe('splitHashTags', () => {
  it.each([
    ['写周报 #工作/周报  #工作/周报 #复盘', '写周报', ['工作/周报', '复盘']],
    ['  读书   笔记  ', '读书 笔记', []],
    ['#a#b 中间 #a', '中间', ['a', 'b']],
    ['拆 # 开', '拆 开', []],
    ['标题#标签', '标题', ['标签']],
  ])('reads %j', (text, title, tags) => {
    expect(splitHashTags(text)).toEqual({ title, tags })
  })
})

describe('shortTaskLabel', () => {
  it.each([
    ['准备季度汇报 材料', '准备'],
    ['review slides', 'review'],
    ['  写 ', '写'],
    ['Q3复盘 会议', 'Q3'],
    ['', ''],
  ])('%j → %j', (text, label) => {
    expect(shortTaskLabel(text)).toBe(label)
  })
})

describe('matchOpenTodos', () => {
  const todo = (id: number | null, title: string, status?: string) => ({ id, title, status }) as { id: number; title: string; status?: string }

  it('finds a pending todo that contains the query and leaves out closed ones', () => {
    const todos = [todo(1, '周报', 'completed'), todo(2, '写周报', 'pending'), todo(3, '周报', 'cancelled')]
    expect(matchOpenTodos(todos, '周报')).toEqual([todos[1]])
  })

  it('ranks an exact title first, then by length ratio, ties in list order', () => {
    const todos = [todo(1, '写周报 草稿'), todo(2, '周报！', 'in-progress'), todo(3, '写周报'), todo(4, '写周报。')]
    expect(matchOpenTodos(todos, ' 周 报 ').map((t) => t.id)).toEqual([2, 3, 4, 1])
  })

  it('normalises width and case and ignores todos without an id', () => {
    expect(matchOpenTodos([todo(null, 'Weekly'), todo(5, 'ＷＥＥＫＬＹ report')], 'weekly').map((t) => t.id)).toEqual([5])
  })

  it.each([
    ['an empty query', '  ！#', [todo(1, '写周报')]],
    ['a score under 0.35', '报', [todo(1, '写周报草稿')]],
    ['no overlap', '读书', [todo(1, '写周报')]],
  ])('gives none for %s', (_name, query, todos) => {
    expect(matchOpenTodos(todos, query)).toEqual([])
  })

  it('keeps at most six', () => {
    const todos = Array.from({ length: 9 }, (_, i) => todo(i + 1, '周报'))
    expect(matchOpenTodos(todos, '周报')).toHaveLength(6)
  })
})
