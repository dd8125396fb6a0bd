import { describe, expect, it } from 'vitest'
import { isOwner, levelOf, refusal } from './adminLevels'

const OWNER = 'owner@velquora.test'

describe('admin levels', () => {
  it.each([
    ['GET', '/admin/today-overview', 'owner'],
    ['GET', '/admin/community/posts/4', 'owner'],
    ['GET', '/admin/product-preview/access', 'owner'],
    ['GET', '/admin/ai/stats', 'owner'],
    ['POST', '/admin/email-blast/send', 'super'],
    ['GET', '/admin/email-blast/users', 'super'],
    ['POST', '/admin/notifications', 'super'],
    ['POST', '/admin/notifications/block-toggle', 'super'],
    ['GET', '/admin/notifications', 'all'],
    ['PUT', '/admin/users/7/status', 'super'],
    ['DELETE', '/admin/users/7', 'super'],
    ['GET', '/admin/users/7', 'all'],
    ['GET', '/admin/stats', 'all'],
    ['GET', '/admin/today-overviewx', 'all'],
    ['GET', '/admin/unknown/path', 'all'],
  ])('%s %s is %s', (method, path, level) => {
    expect(levelOf(method, path)).toBe(level)
  })

  it.each([
    ['super admin with the owner address', 'super_admin', OWNER, OWNER, true],
    ['case and blanks on both sides', 'super_admin', '  Owner@Velquora.TEST ', ' OWNER@velquora.test', true],
    ['plain admin with the owner address', 'admin', OWNER, OWNER, false],
    ['another super admin', 'super_admin', 'super@velquora.test', OWNER, false],
    ['an empty owner setting', 'super_admin', '', '', false],
  ])('owner: %s', (_name, role, email, setting, expected) => {
    expect(isOwner({ role, email }, setting)).toBe(expected)
  })

  it.each([
    ['admin', 'GET', '/admin/stats', null],
    ['admin', 'GET', '/admin/today-overview', '该功能仅限系统所有者使用'],
    ['admin', 'POST', '/admin/notifications', '该功能仅限超级管理员使用'],
    ['readonly_admin', 'GET', '/admin/stats', null],
    ['readonly_admin', 'PUT', '/admin/feedback/3/status', '只读管理员不能修改数据'],
    ['super_admin', 'POST', '/admin/notifications', null],
    ['super_admin', 'GET', '/admin/partner-monitor', '该功能仅限系统所有者使用'],
  ])('%s %s %s → %s', (role, method, path, expected) => {
    expect(refusal({ role, email: `${role}@velquora.test` }, OWNER, method, path)).toBe(expected)
  })
})
