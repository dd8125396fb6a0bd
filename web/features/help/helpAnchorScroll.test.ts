// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { scheduleAnchorScroll } from './helpAnchorScroll'

describe('scheduleAnchorScroll', () => {
  beforeEach(() => vi.useFakeTimers())
  afterEach(() => {
    vi.useRealTimers()
    document.body.innerHTML = ''
  })

  const deps = { find: (id: string) => document.getElementById(id), reducedMotion: () => false }

  it('waits 300 ms, then opens the collapsed history around the entry and scrolls it to the top', () => {
    document.body.innerHTML = '<details id="all"><summary>查看全部历史</summary><div><p id="web-version-2-8-0">x</p></div></details>'
    const target = document.getElementById('web-version-2-8-0')!
    const scroll = vi.fn()
    target.scrollIntoView = scroll
    scheduleAnchorScroll('web-version-2-8-0', deps)
    vi.advanceTimersByTime(299)
    expect(scroll).not.toHaveBeenCalled()
    vi.advanceTimersByTime(1)
    expect(scroll).toHaveBeenCalledWith({ block: 'start', behavior: 'smooth' })
    expect((document.getElementById('all') as HTMLDetailsElement).open).toBe(true)
  })

  it('retries every 150 ms at most eight more times for an element that renders late', () => {
    const find = vi.fn(() => null as HTMLElement | null)
    scheduleAnchorScroll('late', { ...deps, find })
    vi.advanceTimersByTime(300 + 150 * 20)
    expect(find).toHaveBeenCalledTimes(9)

    const scroll = vi.fn()
    let calls = 0
    const appearing = vi.fn(() => {
      if (++calls < 4) return null
      const el = document.createElement('div')
      el.scrollIntoView = scroll
      return el
    })
    scheduleAnchorScroll('late', { find: appearing, reducedMotion: () => true })
    vi.advanceTimersByTime(300 + 150 * 3)
    expect(scroll).toHaveBeenCalledWith({ block: 'start', behavior: 'auto' })
  })

  it('does nothing once cancelled', () => {
    const find = vi.fn(() => null)
    const cancel = scheduleAnchorScroll('x', { ...deps, find })
    vi.advanceTimersByTime(450)
    cancel()
    vi.advanceTimersByTime(5000)
    expect(find).toHaveBeenCalledTimes(2)
  })
})
