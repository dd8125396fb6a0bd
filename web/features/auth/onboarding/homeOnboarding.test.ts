// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest'
import type { User, UserSettings } from '@/core/session/user'
import { createHomeOnboarding, type HomeOnboardingDeps } from './homeOnboarding'

const NOW = Date.parse('2026-10-13T08:00:00Z')
const DAY = 24 * 3600_000

function setUp(user: User | null, overrides: Partial<HomeOnboardingDeps> = {}) {
  const written: UserSettings[] = []
  const deps = {
    user: () => user,
    guideQuery: () => undefined,
    readSceneProfile: vi.fn(async () => ({ eligible: true })),
    updateSettings: vi.fn(async (merge: (c: UserSettings) => UserSettings | null) => {
      const changes = merge({ darkMode: true })
      if (changes) written.push(changes)
    }),
    replaceAddress: vi.fn(),
    openGuide: vi.fn(),
    focusQuickInput: vi.fn(),
    reloadTags: vi.fn(async () => {}),
    now: () => NOW,
    ...overrides,
  }
  return { onboarding: createHomeOnboarding(deps), deps, written }
}

const account = (ageDays: number, settings: UserSettings = {}) =>
  ({ id: 5, email: 'n@velquora.test', nickname: 'n', createdAt: new Date(NOW - ageDays * DAY).toISOString(), settings }) as User

afterEach(() => {
  localStorage.clear()
  sessionStorage.clear()
})

describe('home onboarding', () => {
  it('offers the scene dialog once per browser session, then the card after it closes', async () => {
    const first = setUp(account(1))
    await first.onboarding.offer()
    expect(first.onboarding.sceneOpen.value).toBe(true)
    expect(first.onboarding.cardShown.value).toBe(false)
    await first.onboarding.sceneClosed()
    expect(first.deps.reloadTags).toHaveBeenCalled()
    expect(first.onboarding.cardShown.value).toBe(true)

    const again = setUp(account(1))
    await again.onboarding.offer()
    expect(again.deps.readSceneProfile).not.toHaveBeenCalled()
    expect(again.onboarding.sceneOpen.value).toBe(false)
    expect(again.onboarding.cardShown.value).toBe(true)
  })

  it.each([
    ['8 days old', account(8), false],
    ['a stored scene profile', account(1, { sceneProfile: { revision: 1 } }), true],
  ])('with %s there is no dialog', async (_name, user, card) => {
    const { onboarding, deps } = setUp(user)
    await onboarding.offer()
    expect(deps.readSceneProfile).not.toHaveBeenCalled()
    expect(onboarding.sceneOpen.value).toBe(false)
    expect(onboarding.cardShown.value).toBe(card)
  })

  it('shows nothing when the profile read fails', async () => {
    const { onboarding } = setUp(account(1), { readSceneProfile: vi.fn(async () => { throw new Error('暂时无法保存，请重试。') }) })
    await onboarding.offer()
    expect(onboarding.sceneOpen.value).toBe(false)
    expect(onboarding.cardShown.value).toBe(false)
  })

  it('closing the card stores "seen" and writes only onboardingCompleted', async () => {
    const { onboarding, deps, written } = setUp(account(1, { sceneProfile: { revision: 1 } }))
    await onboarding.offer()
    await onboarding.cardAnswered('guide')
    expect(localStorage.getItem('brevana-welcome-card-v1-5')).toBe('seen')
    expect(written).toEqual([{ onboardingCompleted: true }])
    expect(deps.openGuide).toHaveBeenCalled()
  })

  it('a failed settings write is only logged: the local key stands in', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
    const { onboarding, deps } = setUp(account(1, { sceneProfile: {} }), { updateSettings: vi.fn(async () => { throw new Error('x') }) })
    await onboarding.cardAnswered('start')
    expect(deps.focusQuickInput).toHaveBeenCalled()
    expect(localStorage.getItem('brevana-welcome-card-v1-5')).toBe('seen')
    expect(warn).toHaveBeenCalled()
  })

  it('guide=record closes the card, cleans the address and focuses the input, offering nothing', async () => {
    const { onboarding, deps, written } = setUp(account(1), { guideQuery: () => 'record' })
    await onboarding.offer()
    expect(written).toEqual([{ onboardingCompleted: true }])
    expect(deps.replaceAddress).toHaveBeenCalledWith('/app')
    expect(deps.focusQuickInput).toHaveBeenCalled()
    expect(deps.readSceneProfile).not.toHaveBeenCalled()
    expect(onboarding.cardShown.value).toBe(false)
  })
})
