import { describe, expect, it } from 'vitest'
import { chooseDeletion } from './deleteChoice'

describe('chooseDeletion', () => {
  it.each([
    [[true], 'soft', 1],
    [[false, true], 'hard', 2],
    [[false, false], null, 2],
  ] as const)('answers %j → %s after %i questions', (answers, choice, asked) => {
    const questions: string[] = []
    const queue = [...answers]
    expect(chooseDeletion('小林', text => (questions.push(text), queue.shift()!))).toBe(choice)
    expect(questions).toHaveLength(asked)
    expect(questions[0]).toContain('用户："小林"')
    if (asked === 2) expect(questions[1]).toMatch(/^🚨 最终确认：硬删除\n\n您确定要彻底删除用户"小林"及其所有数据吗？/)
  })
})
