import { describe, expect, it } from 'vitest'
import { badgeCount, isNavActive, navItems } from './navItems'

describe('isNavActive', () => {
  it.each([
    ['/app', '/app', true],
    ['/app', '/app/list', false],
    ['/app', '/application', false],
    ['/tags', '/tags', true],
    ['/tags', '/tags/mind-map', true],
    ['/todo', '/todo', true],
    ['/todo', '/todo-history', true],
    ['/diary', '/app', false],
    ['/analytics', '/analytics?tab=ov', true],
  ])('%s on %s is %s', (href, path, active) => {
    expect(isNavActive(href, path)).toBe(active)
  })

  it('lists the five entries in the frame order', () => {
    expect(navItems.map((i) => i.href)).toEqual(['/app', '/todo', '/diary', '/analytics', '/tags'])
  })
})

describe('badgeCount', () => {
  it.each([
    [1, '1'],
    [99, '99'],
    [100, '99+'],
    [120, '99+'],
  ])('%i shows %s', (n, text) => {
    expect(badgeCount(n)).toBe(text)
  })
})
