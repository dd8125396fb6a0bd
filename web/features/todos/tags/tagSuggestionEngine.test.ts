import { describe, expect, it } from 'vitest'
import {
  fallbackTags,
  normalizeSuggestionText,
  suggestTags,
  suggestionTokens,
  validSamples,
  type TagMemorySample,
} from './tagSuggestionEngine'

const sample = (text: string, tags: string[], at = 1): TagMemorySample => ({ text, tags, at })
const LIBRARY = ['工作', '工作/项目', '学习', '学习/英语', '健康', '生活', '阅读']

describe('normalizeSuggestionText', () => {
  it.each([
    ['drops tags, numbers and punctuation', '＃不算 #工作/会议 9:30 和 Ａlice 开会！', '和 alice 开会'],
    ['drops dates and long numbers', '2026-12-19 写周报 12345', '写周报'],
    ['collapses white space', '  写   周报\t ', '写 周报'],
  ])('%s', (_name, text, normalized) => {
    expect(normalizeSuggestionText(text)).toBe(normalized)
  })

  it('keeps 240 characters', () => {
    expect(normalizeSuggestionText('写'.repeat(300))).toHaveLength(240)
  })
})

describe('suggestionTokens', () => {
  it.each([
    ['Latin words of two letters', 'a go run', ['go', 'run']],
    ['Chinese pieces of two characters', '写周报', ['写周', '周报']],
    ['a single Chinese character gives none', '写 a', []],
  ])('%s', (_name, text, tokens) => {
    expect([...suggestionTokens(text)]).toEqual(tokens)
  })
})

describe('suggestTags', () => {
  it.each<[string, string, TagMemorySample[], string[], string[]]>([
    [
      'an exact match wins over similar samples',
      '整理季度周报',
      [sample('整理季度周报', ['学习'], 1), sample('整理季度周报告', ['健康'], 5)],
      [],
      ['学习'],
    ],
    ['the newest exact sample is used', '晨跑', [sample('晨跑', ['健康'], 9), sample('晨跑', ['生活'], 2)], [], ['健康']],
    [
      'a parent tied with a deeper tag gives way to it',
      '整理季度周报',
      [sample('整理季度周报', ['工作', '工作/项目'])],
      [],
      ['工作/项目'],
    ],
    [
      'a parent scoring higher than its child stays',
      '整理季度周报',
      [sample('整理季度周报表', ['工作'], 3), sample('整理季度周', ['工作/项目'], 2)],
      [],
      ['工作', '工作/项目'],
    ],
    ['a line break gives none', '整理季度\n周报', [sample('整理季度\n周报', ['工作'])], [], []],
    ['too short a text gives none', '写', [sample('写', ['工作'])], [], []],
    ['dissimilar samples give none', '整理季度周报', [sample('去超市买菜', ['生活'])], [], []],
    ['selected tags are not suggested again', '整理季度周报', [sample('整理季度周报', ['工作', '学习'])], ['学习'], ['工作']],
    ['written tags are not suggested again', '整理季度周报 #学习', [sample('整理季度周报', ['工作', '学习'])], [], ['工作']],
    ['tags outside the library are not suggested', '整理季度周报', [sample('整理季度周报', ['旧标签'])], [], []],
    ['a tag named in the text comes from the library', '今天阅读半小时', [], [], ['阅读']],
    [
      'ten tags taken already give none',
      '整理季度周报',
      [sample('整理季度周报', ['工作'])],
      ['a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'],
      [],
    ],
  ])('%s', (_name, text, samples, selected, tags) => {
    expect(suggestTags(text, LIBRARY, samples, selected).map((s) => s.tag)).toEqual(tags)
  })

  it('names where each suggestion came from and keeps three', () => {
    const result = suggestTags(
      '阅读英语资料',
      ['阅读', '学习/英语', '工作', '健康', '生活'],
      [sample('阅读英语资料吧', ['工作', '健康', '生活'])],
      [],
    )
    expect(result).toHaveLength(3)
    expect(result.every((s) => s.source === 'memory')).toBe(true)
    expect(suggestTags('今天阅读', LIBRARY, [], [])).toEqual([{ tag: '阅读', source: 'library' }])
  })

  it('needs two shared tokens when the text has two or more', () => {
    // One shared piece of two gives similarity 0.5 but is not enough.
    expect(suggestTags('周报', LIBRARY, [sample('周报', ['工作'])], [])).toHaveLength(1)
    expect(suggestTags('写周报', LIBRARY, [sample('周报', ['工作'])], [])).toEqual([])
  })
})

describe('fallbackTags', () => {
  it('keeps library tags not taken, without duplicates, five at most', () => {
    const fallback = ['工作', '工作', '旧标签', '学习', '健康', '生活', '阅读', '学习/英语']
    expect(fallbackTags('写 #学习', fallback, LIBRARY, ['健康'])).toEqual(['工作', '生活', '阅读', '学习/英语'])
    expect(fallbackTags('a\nb', fallback, LIBRARY, [])).toEqual([])
  })
})

describe('validSamples', () => {
  it('drops samples of another shape and keeps 300', () => {
    const raw = [sample('a', ['x']), { text: 1, tags: [], at: 1 }, { text: 'b', tags: [2], at: 1 }, null]
    expect(validSamples(raw)).toHaveLength(1)
    expect(validSamples(Array.from({ length: 400 }, () => sample('a', [])))).toHaveLength(300)
    expect(validSamples({})).toEqual([])
  })
})
