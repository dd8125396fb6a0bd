import { describe, expect, it, vi } from 'vitest'
import { createTabOpener, type LoadRule } from './tabOpener'

function setup(rules: Record<string, LoadRule>, allowed = (_id: string) => true) {
  const state = { current: '', refused: [] as string[], loaded: {} as Record<string, boolean> }
  const open = createTabOpener({
    isAllowed: allowed,
    setCurrent: id => { state.current = id },
    refuse: id => state.refused.push(id),
    rules,
    loaded: state.loaded,
  })
  return { state, open }
}

describe('tab opener', () => {
  it('loads a "once" tab the first time only, and again after its flag is cleared', async () => {
    const load = vi.fn(async () => undefined)
    const { state, open } = setup({ overview: { when: 'once', load } })
    await open('overview')
    await open('overview')
    expect(load).toHaveBeenCalledTimes(1)
    state.loaded.overview = false
    await open('overview')
    expect(load).toHaveBeenCalledTimes(2)
  })

  it('loads an "every" tab each time it opens', async () => {
    const load = vi.fn(async () => undefined)
    const { open } = setup({ 'today-overview': { when: 'every', load } })
    await open('today-overview')
    await open('today-overview')
    expect(load).toHaveBeenCalledTimes(2)
  })

  it('loads a "while-empty" tab until its data is there', async () => {
    let data: number[] = []
    const load = vi.fn(async () => { data = [1] })
    const { open } = setup({ growth: { when: 'while-empty', load, isEmpty: () => data.length === 0 } })
    await open('growth')
    await open('growth')
    expect(load).toHaveBeenCalledTimes(1)
  })

  it('shows the tab before its load settles', async () => {
    let release!: () => void
    const { state, open } = setup({ users: { when: 'once', load: () => new Promise<void>(r => { release = r }) } })
    const opening = open('users')
    expect(state.current).toBe('users')
    release()
    await opening
    expect(state.loaded.users).toBe(true)
  })

  it('falls back to the overview for a refused tab and loads nothing', async () => {
    const load = vi.fn(async () => undefined)
    const { state, open } = setup({ 'partner-monitor': { when: 'every', load } }, id => id !== 'partner-monitor')
    await open('partner-monitor')
    expect([state.current, state.refused, load.mock.calls.length]).toEqual(['overview', ['partner-monitor'], 0])
  })
})
