import { describe, expect, it } from 'vitest'
import { stepSegments } from './helpStepText'

describe('stepSegments', () => {
  it.each([
    ['点 [保存]。', [['点 ', false], ['保存', true], ['。', false]]],
    ['[新建] 或 [批量添加]', [['新建', true], [' 或 ', false], ['批量添加', true]]],
    ['没有控件', [['没有控件', false]]],
    ['未闭合 [保存', [['未闭合 [保存', false]]],
    ['空的 [] 不算', [['空的 [] 不算', false]]],
  ])('%j', (step, expected) => {
    expect(stepSegments(step).map((s) => [s.text, s.control])).toEqual(expected)
  })
})
