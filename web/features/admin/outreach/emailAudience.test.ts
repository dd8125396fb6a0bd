import { describe, expect, it } from 'vitest'
import { inRange, lastLoginText, type EmailRange } from './emailAudience'

const NOW = Date.parse('2026-12-19T08:00:00Z')
const ago = (hours: number) => new Date(NOW - hours * 3_600_000).toISOString()

describe('e-mail audience', () => {
  it.each([
    [null, '未登录'],
    ['not a time', '未登录'],
    [ago(23.9), '今天'],
    [ago(24), '1天前'],
    [ago(29 * 24), '29天前'],
    [ago(30 * 24), '1个月前'],
    [ago(359 * 24), '11个月前'],
    [ago(360 * 24), '1年前'],
  ])('shows a last sign-in of %s as %s', (at, text) => {
    expect(lastLoginText(at, NOW)).toBe(text)
  })

  it.each<[string, string | null, EmailRange, boolean]>([
    ['yesterday evening is today', ago(20), 'today', true],
    ['25 hours ago is not today', ago(25), 'today', false],
    ['6 days ago is within 7 days', ago(6 * 24), '7d', true],
    ['8 days ago is not', ago(8 * 24), '7d', false],
    ['13 days ago is within 14', ago(13 * 24), '14d', true],
    ['31 days ago is not within 30', ago(31 * 24), '30d', false],
    ['never is in all', null, 'all', true],
    ['never is in no range', null, '30d', false],
  ])('%s', (_name, lastLoginAt, range, kept) => {
    expect(inRange({ id: 1, email: 'a@b.c', lastLoginAt }, range, NOW)).toBe(kept)
  })
})
