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
  report(isIntersecting: boolean) {
    this.callback([{ isIntersecting, intersectionRatio: isIntersecting ? 1 : 0, target: this.target! } as IntersectionObserverEntry], this as never)
  }
}
const setOnScreen = (visible: boolean) => [...observers].forEach((o) => o.report(visible))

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
