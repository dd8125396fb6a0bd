import { describe, expect, it } from 'vitest'
import type { User } from '@/core/session/user'
import { shouldShowProductGuide } from './accountAge'

const NOW = Date.parse('2026-10-13T08:00:00Z')
const DAY = 24 * 3600_000
const user = (createdAt: string | undefined, settings: User['settings'] = {}) => ({ id: 1, email: 'a@b.c', nickname: 'a', createdAt, settings }) as User

describe('shouldShowProductGuide', () => {
  it.each([
    ['a day-old account', user(new Date(NOW - DAY).toISOString()), false, true],
    ['just created', user(new Date(NOW).toISOString()), false, true],
    ['8 days old', user(new Date(NOW - 8 * DAY).toISOString()), false, false],
    ['exactly 7 days old', user(new Date(NOW - 7 * DAY).toISOString()), false, false],
    ['created in the future', user(new Date(NOW + 60_000).toISOString()), false, false],
    ['an unreadable date', user('yesterday'), false, false],
    ['no date', user(undefined), false, false],
    ['onboarding completed', user(new Date(NOW - DAY).toISOString(), { onboardingCompleted: true }), false, false],
    ['the card was dismissed here', user(new Date(NOW - DAY).toISOString()), true, false],
    ['no user', null, false, false],
  ])('%s', (_name, who, dismissed, expected) => {
    expect(shouldShowProductGuide(who, dismissed, NOW)).toBe(expected)
  })
})
