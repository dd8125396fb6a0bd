// @vitest-environment happy-dom
import { mount } from '@vue/test-utils'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h } from 'vue'
import { useDemoTimers } from './useDemoTimers'

// An observer whose visibility the test sets.
const observers: Set<ControlledObserver> = new Set()
class ControlledObserver {
  target?: Element
  constructor(private readonly callback: IntersectionObserverCallback) {
    observers.add(this)
  }
  observe(target: Element) { this.target = target }
  disconnect() { observers.delete(this) }
  unobserve() {}
  takeRecords() { return [] }
  report(isIntersecting: boolean, ratio: number) {
    this.callback([{ isIntersecting, intersectionRatio: ratio, target: this.target! } as IntersectionObserverEntry], this as never)
  }
}
/** `true` is all of the section on screen, `false` none of it, a number that share of it. */
const setOnScreen = (visible: boolean | number) =>
  [...observers].forEach((o) => o.report(visible !== false && visible !== 0, visible === true ? 1 : Number(visible)))

function mountSection() {
  let timers!: ReturnType<typeof useDemoTimers>
  const wrapper = mount(defineComponent({
    setup() {
      timers = useDemoTimers()
      return () => h('section')
    },
  }))
  return { wrapper, timers }
}

describe('useDemoTimers', () => {
  beforeEach(() => {
    vi.useFakeTimers()
    vi.stubGlobal('IntersectionObserver', ControlledObserver)
    observers.clear()
  })
  afterEach(() => vi.useRealTimers())

  it('holds a seen section\'s timers while it is off screen and runs them when it is back', async () => {
    const { wrapper, timers } = mountSection()
    const steps: string[] = []
    timers.whenVisible(wrapper.element, 0.18, () => steps.push('start'))
    setOnScreen(true)
    const ticks = vi.fn()
    timers.every(100, ticks)
    timers.later(300, () => steps.push('later'))
    await vi.advanceTimersByTimeAsync(150)
    setOnScreen(false)
    await vi.advanceTimersByTimeAsync(1000)
    expect(steps).toEqual(['start'])
    expect(ticks).toHaveBeenCalledTimes(1)
    setOnScreen(true)
    expect(steps).toEqual(['start', 'later'])
    await vi.advanceTimersByTimeAsync(100)
    expect(ticks).toHaveBeenCalledTimes(2)
    wrapper.unmount()
  })

  it.each([
    { startsAt: 0.18, shown: 0.1, runs: false },
    { startsAt: 0.18, shown: 0.3, runs: true },
    // A demo that starts at a smaller share keeps playing at that share.
    { startsAt: 0.12, shown: 0.15, runs: true },
  ])('a section started at $startsAt and $shown on screen runs its timers: $runs', async ({ startsAt, shown, runs }) => {
    const { wrapper, timers } = mountSection()
    timers.whenVisible(wrapper.element, startsAt, () => undefined)
    setOnScreen(true)
    setOnScreen(shown)
    const later = vi.fn()
    timers.later(100, later)
    await vi.advanceTimersByTimeAsync(200)
    expect(later).toHaveBeenCalledTimes(runs ? 1 : 0)
    wrapper.unmount()
  })

  it('drops held work and leaves no timer or observer when the section goes', async () => {
    const { wrapper, timers } = mountSection()
    timers.whenVisible(wrapper.element, 0.18, () => undefined)
    setOnScreen(true)
    const later = vi.fn()
    timers.later(50, later)
    setOnScreen(false)
    await vi.advanceTimersByTimeAsync(100)
    wrapper.unmount()
    setOnScreen(true)
    expect(later).not.toHaveBeenCalled()
    expect(vi.getTimerCount()).toBe(0)
    expect(observers.size).toBe(0)
  })
})
