import { describe, expect, it } from 'vitest'
import { readRoleAnswer, rolePromptText } from './rolePrompt'

describe('the role prompt', () => {
  it.each([
    ['0', 'user'],
    [' 1 ', 'admin'],
    ['2', 'readonly_admin'],
    ['5', 'invalid'],
    ['3', 'invalid'],
    ['-1', 'invalid'],
    ['1.0', 'invalid'],
    ['管理员', 'invalid'],
    ['', null],
    ['   ', null],
    [null, null],
  ])('reads %o as %s', (answer, role) => {
    const read = readRoleAnswer(answer)
    expect(read && read !== 'invalid' ? read.role : read).toBe(role)
  })

  it('offers the three numbered roles and never the super admin', () => {
    const text = rolePromptText('小林')
    expect(text).toContain('0 - 普通用户')
    expect(text).toContain('2 - 只读管理员（可查看后台，不能修改）')
    expect(text).toContain('注意：只有超级管理员（您）才能修改后台数据')
    expect(text).not.toContain('超级管理员（可')
  })
})
