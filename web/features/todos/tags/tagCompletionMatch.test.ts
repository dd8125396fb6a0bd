import { describe, expect, it } from 'vitest'
import { applyCompletion, completionCandidates, completionFragment, tagUseCounts } from './tagCompletionMatch'
import { completionPlacement } from './tagCompletionPlacement'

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

describe('completionPlacement', () => {
  const viewport = { width: 1000, height: 800 }
  it.each([
    ['below the box', { top: 100, bottom: 130, left: 50 }, 200, { top: 134, left: 50, width: 360 }],
    ['above when 242 px would not fit below', { top: 600, bottom: 630, left: 50 }, 300, { top: 354, left: 50, width: 360 }],
    ['a short list fits below', { top: 600, bottom: 630, left: 50 }, 100, { top: 634, left: 50, width: 360 }],
    ['kept 12 px inside the window', { top: 100, bottom: 130, left: 900 }, 100, { top: 134, left: 628, width: 360 }],
  ])('%s', (_name, box, height, placement) => {
    expect(completionPlacement(box, height, viewport)).toEqual(placement)
  })

  it('narrows to the window less 24 px', () => {
    expect(completionPlacement({ top: 0, bottom: 20, left: 0 }, 50, { width: 300, height: 800 }).width).toBe(276)
  })
})
