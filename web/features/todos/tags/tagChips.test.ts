import { describe, expect, it } from 'vitest'
import { resolveTagColor } from './resolveTagColor'
import { tagChipParts } from './tagChipLabel'

describe('resolveTagColor', () => {
  it.each([
    ['an empty tag', '', {}, 'var(--bv-app-brand)'],
    ["the user's colour for the whole tag", '工作/会议', { '工作/会议': '#111', 工作: '#222' }, '#111'],
    ["the user's colour for the first level", '工作/会议', { 工作: '#222' }, '#222'],
    ['the fixed colour of a known first level', '学习/英语', {}, 'var(--bv-app-green)'],
    ['health', '健康', {}, 'var(--bv-app-clay)'],
    ['any other tag', '旅行', {}, 'var(--bv-app-brand)'],
  ])('%s', (_name, tag, colors, color) => {
    expect(resolveTagColor(tag, colors)).toBe(color)
  })
})

describe('tagChipParts', () => {
  it.each([
    ['工作', { root: '工作', rest: '' }],
    ['工作/项目/周报', { root: '工作', rest: '/ 项目 / 周报' }],
  ])('%s', (tag, parts) => {
    expect(tagChipParts(tag)).toEqual(parts)
  })
})
