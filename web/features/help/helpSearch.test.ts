import { describe, expect, it } from 'vitest'
import { highlightSegments, searchHelp } from './helpSearch'

const articles = [
  { id: 'tags', title: '给记录加 Tag', purpose: '用标签整理', steps: ['输入 #学习'] },
  { id: 'todos', title: '待办', purpose: '计划今天', steps: ['点 [新建]', 'add a tag later'] },
  { id: 'sync', title: '同步', purpose: '多端', steps: [] },
]
const questions = [
  { question: '标签能改名吗？', answer: '可以，在 TAG 管理里改。' },
  { question: '怎么导出？', answer: '在时间线里导出。' },
]

describe('searchHelp', () => {
  it.each([
    ['TAG', ['tags', 'todos'], ['标签能改名吗？']],
    ['  tag  ', ['tags', 'todos'], ['标签能改名吗？']],
    ['导出', [], ['怎么导出？']],
    ['计划', ['todos'], []],
    ['   ', [], []],
    ['没有的词', [], []],
  ])('%j finds articles %j and questions %j', (query, ids, asked) => {
    const found = searchHelp(query, articles, questions)
    expect(found.articles.map((a) => a.id)).toEqual(ids)
    expect(found.questions.map((q) => q.question)).toEqual(asked)
  })
})

describe('highlightSegments', () => {
  const marked = (text: string, q: string) =>
    highlightSegments(text, q).map((s) => (s.match ? `[${s.text}]` : s.text)).join('')

  it.each([
    ['Tag and TAG and tag', 'tag', '[Tag] and [TAG] and [tag]'],
    ['aaaa', 'aa', '[aa][aa]'],
    ['aaa', 'aa', '[aa]a'],
    ['tagtag', 'TAG', '[tag][tag]'],
    ['无匹配', 'x', '无匹配'],
    ['<b>tag</b>', 'tag', '<b>[tag]</b>'],
  ])('%j with %j', (text, q, expected) => {
    expect(marked(text, q)).toBe(expected)
  })

  it('keeps the text whole and unmarked without a query', () => {
    expect(highlightSegments('标题', ' ')).toEqual([{ text: '标题', match: false }])
  })
})
