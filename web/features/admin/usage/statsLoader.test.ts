import { describe, expect, it, vi } from 'vitest'
import { LOAD_FAILED, createStatsLoader, validators } from './statsLoader'

function deferred<T>() {
  let resolve!: (v: T) => void
  const promise = new Promise<T>(r => { resolve = r })
  return { promise, resolve }
}

describe('statistics loader', () => {
  it('applies only the latest version of a key', async () => {
    const first = deferred<{ success: boolean; data: number[] }>()
    const answers = [first.promise, Promise.resolve({ success: true, data: [2] })]
    const apply = vi.fn()
    const loader = createStatsLoader({ recent: { request: () => answers.shift()!, accept: validators.list, apply } })
    const a = loader.load('recent')
    const b = loader.load('recent')
    expect(await b).toBe(true)
    first.resolve({ success: true, data: [1] })
    expect(await a).toBe(false)
    expect(apply.mock.calls).toEqual([[[2]]])
  })

  it('shares a running load with the same task key', async () => {
    const request = vi.fn(async () => ({ success: true, data: [] }))
    const loader = createStatsLoader({ recent: { request, accept: validators.list, apply: () => undefined } })
    await Promise.all([loader.load('recent', 'auto'), loader.load('recent', 'auto')])
    expect(request).toHaveBeenCalledTimes(1)
  })

  it('marks a refused answer as failed and keeps what was shown', async () => {
    const apply = vi.fn()
    const loader = createStatsLoader({ overview: { request: async () => ({ success: true, data: { newUsersToday: 'x' } }), accept: validators.overview, apply } })
    expect(await loader.load('overview')).toBe(false)
    expect([loader.state.errors.overview, loader.state.loaded.overview, apply.mock.calls.length]).toEqual([LOAD_FAILED, false, 0])
  })

  it('answers false and applies nothing once disposed', async () => {
    const pending = deferred<{ success: boolean; data: unknown[] }>()
    const apply = vi.fn()
    const loader = createStatsLoader({ users: { request: () => pending.promise, accept: validators.list, apply } })
    const running = loader.load('users')
    loader.dispose()
    pending.resolve({ success: true, data: [] })
    expect(await running).toBe(false)
    expect(await loader.load('users')).toBe(false)
    expect(apply).not.toHaveBeenCalled()
  })

  it.each([
    ['overview', { newUsersToday: 1, activitiesToday: 2, activeUsers: { today: 1, week: 3 } }, true],
    ['overview', { newUsersToday: 1, activitiesToday: 2, activeUsers: { today: 1 } }, false],
    ['retention', { nextDay: { rate: 1, totalUsers: 2, retainedUsers: 1 }, week: { rate: 0, totalUsers: 0, retainedUsers: 0 } }, true],
    ['retention', { nextDay: { rate: 1, totalUsers: 2, retainedUsers: 1 } }, false],
    ['preferences', { appTheme: [], kanbanTheme: [] }, true],
    ['preferences', { appTheme: [] }, false],
  ] as const)('validates %s: %o → %s', (kind, data, ok) => {
    expect(validators[kind](data)).toBe(ok)
  })
})
