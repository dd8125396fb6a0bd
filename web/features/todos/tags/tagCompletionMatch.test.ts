import { describe, expect, it } from 'vitest'
import { applyCompletion, completionCandidates, completionFragment, tagUseCounts } from './tagCompletionMatch'

describe('completionFragment', () => {
  it.each([
    ['"#" after a space opens', '写周报 #', 5, { start: 4, query: '' }],
    ['the fragment so far', '写 #工作/项', 7, { start: 2, query: '工作/项' }],
    ['a space after the fragment closes', '写 #工作 ', 6, null],
    ['a line break closes', '#工作\n', 4, null],
    ['no "#"', '写周报', 3, null],
  ])('%s', (_name, text, caret, fragment) => {
    expect(completionFragment(text, caret)).toEqual(fragment)
  })
})

describe('completionCandidates', () => {
  it('keeps tags containing the fragment, most used first', () => {
    const counts = tagUseCounts([
      { hierarchicalTags: [{ primary: '学习', secondary: '英语' }], tags: ['ignored'] },
      { tags: ['学习/英语', '工作'] },
    ])
    expect(counts.get('学习/英语')).toBe(2)
    expect(completionCandidates('学', ['学习', '工作', '学习/英语'], counts)).toEqual(['学习/英语', '学习'])
    expect(completionCandidates(' W ', ['Work', 'home'], new Map())).toEqual(['Work'])
  })
})

describe('applyCompletion', () => {
  it('replaces the fragment and places the caret after the space', () => {
    expect(applyCompletion('写 #工 明天', 2, 4, '工作/项目')).toEqual({ text: '写 #工作/项目  明天', caret: 9 })
  })
})
