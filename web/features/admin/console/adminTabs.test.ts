import { describe, expect, it } from 'vitest'
import { isTabAllowed, refusalText, unreadBadge, viewerFlags, visibleGroups } from './adminTabs'

const OWNER = 'owner@velquora.test'

describe('viewer flags', () => {
  it.each([
    ['a super admin with the owner address', 'super_admin', OWNER, OWNER, { isSuper: true, isOwner: true }],
    ['case and blanks on both sides', 'super_admin', ' Owner@Velquora.Test ', '  OWNER@velquora.test', { isSuper: true, isOwner: true }],
    ['another super admin', 'super_admin', 'super@velquora.test', OWNER, { isSuper: true, isOwner: false }],
    ['a plain admin with the owner address', 'admin', OWNER, OWNER, { isSuper: false, isOwner: false }],
    ['a read-only admin', 'readonly_admin', OWNER, OWNER, { isSuper: false, isOwner: false }],
    ['an empty owner setting', 'super_admin', '', '', { isSuper: true, isOwner: false }],
    ['a blank owner setting', 'super_admin', ' ', ' ', { isSuper: true, isOwner: false }],
    ['no e-mail at all', 'super_admin', undefined, OWNER, { isSuper: true, isOwner: false }],
  ])('%s', (_name, role, email, setting, flags) => {
    expect(viewerFlags({ role, email }, setting)).toEqual(flags)
  })
})

describe('allowed tabs', () => {
  const plain = { isSuper: false, isOwner: false }
  const sup = { isSuper: true, isOwner: false }
  const owner = { isSuper: true, isOwner: true }

  it.each([
    ['overview', plain, true],
    ['email-blast', plain, false],
    ['email-blast', sup, true],
    ['home-checkins', sup, false],
    ['today-overview', owner, true],
    ['no-such-tab', plain, true],
  ])('%s for %o: %s', (id, viewer, allowed) => {
    expect(isTabAllowed(id, viewer)).toBe(allowed)
  })

  it.each([
    ['a plain admin', plain, ['home', 'growth', 'commercial', 'reach', 'users', 'sys'], ['feedback', 'notifications']],
    ['a super admin', sup, ['home', 'growth', 'commercial', 'reach', 'users', 'sys'], ['feedback', 'notifications', 'email-blast']],
    ['the owner', owner, ['home', 'growth', 'commercial', 'reach', 'users', 'sys', 'owner'], ['feedback', 'notifications', 'community-review', 'email-blast']],
  ])('%s sees its groups and reach tabs', (_name, viewer, groups, reach) => {
    const visible = visibleGroups(viewer)
    expect(visible.map(g => g.key)).toEqual(groups)
    expect(visible.find(g => g.key === 'reach')!.tabs.map(t => t.id)).toEqual(reach)
  })

  it('names the level a refused tab needs', () => {
    expect(refusalText('partner-monitor')).toBe('该功能仅限系统所有者使用')
    expect(refusalText('email-blast')).toBe('该功能仅限超级管理员使用')
  })

  it.each([[0, ''], [-1, ''], [1, '1'], [99, '99'], [100, '99+'], [150, '99+']])('badge of %i is "%s"', (n, text) => {
    expect(unreadBadge(n)).toBe(text)
  })
})
