import { describe, expect, it } from 'vitest'
import { consoleTime, deviceLabel, lastLoginText, platformLabel, roleLabel } from './userLabels'

describe('user labels', () => {
  it.each([
    [null, undefined, '从未登录'],
    ['', undefined, '从未登录'],
    ['not a time', undefined, '从未登录'],
    ['2025-03-11T16:05:00Z', 'Asia/Shanghai', '2025/03/12 00:05'],
    ['2025-03-11T16:05:00Z', 'America/New_York', '2025/03/11 12:05'],
  ])('shows the last sign-in %s in %s as %s', (iso, zone, text) => {
    expect(lastLoginText(iso, zone)).toBe(text)
  })

  it('reads a time in the viewer\'s own zone when none is given', () => {
    const at = '2025-03-11T16:05:00Z'
    expect(consoleTime(at)).toBe(consoleTime(at, Intl.DateTimeFormat().resolvedOptions().timeZone))
  })

  it.each([
    [roleLabel, 'super_admin', '超级管理员'],
    [roleLabel, 'readonly_admin', '只读管理员'],
    [roleLabel, 'owner', '普通用户'],
    [roleLabel, undefined, '普通用户'],
    [platformLabel, 'miniprogram', '💬 小程序'],
    [platformLabel, 'desktop-macos', '❓ 未知'],
    [platformLabel, null, '❓ 未知'],
    [deviceLabel, 'tablet', '平板端'],
    [deviceLabel, 'tv', 'tv'],
  ] as const)('%o(%s) → %s', (label, value, text) => {
    expect(label(value)).toBe(text)
  })
})
