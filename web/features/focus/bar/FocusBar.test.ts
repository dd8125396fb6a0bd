// @vitest-environment happy-dom
import { mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { useFocusStore } from '../timer/focus.store'
import FocusBar from './FocusBar.vue'

describe('the focus bar', () => {
  beforeEach(() => {
    vi.useFakeTimers({ now: Date.parse('2026-03-01T01:00:00Z') })
    setActivePinia(createPinia())
  })
  afterEach(() => {
    useFocusStore().stopTimer()
    vi.useRealTimers()
  })

  it('shows nothing without a session', () => {
    expect(mount(FocusBar, { props: { mini: false } }).find('button').exists()).toBe(false)
  })

  it.each([
    ['free', undefined, 65 * 60_000, '01:05:00', '自由计时'],
    ['custom', 10, 60_000, '09:00', '倒计时'],
    ['pomodoro', undefined, 60_000, '24:00', '番茄钟'],
  ] as const)('counts a %s session on its clock', async (mode, minutes, run, clock, modeName) => {
    const focus = useFocusStore()
    focus.startTimer(mode === 'free' ? { title: '写方案' } : null, mode, minutes)
    await vi.advanceTimersByTimeAsync(run)
    const bar = mount(FocusBar, { props: { mini: true } }).find('button.bv-focus-bar')
    expect(bar.classes()).toContain('is-mini')
    expect(bar.text()).toContain(clock)
    expect(bar.text()).toContain(mode === 'free' ? '写方案' : '自由专注')
    expect(bar.attributes('title')).toContain(`${modeName} · 已专注 ${Math.floor(run / 60_000)} 分钟`)
  })

  // Under software compositing each change of the page costs a whole frame: the store ticks five times a
  // second, the bar must change only when its text does.
  it('changes the page once a second while the store ticks in between', async () => {
    const focus = useFocusStore()
    focus.startTimer({ title: '写方案' }, 'free')
    const bar = mount(FocusBar, { props: { mini: false }, attachTo: document.body })
    await vi.advanceTimersByTimeAsync(500)
    // One observer call per moment the bar changed, however many nodes that moment touched.
    let moments = 0
    const watcher = new MutationObserver(() => (moments += 1))
    watcher.observe(bar.element, { subtree: true, childList: true, characterData: true, attributes: true })
    await vi.advanceTimersByTimeAsync(10_000)
    await Promise.resolve()
    watcher.disconnect()
    expect(bar.text()).toContain('00:10')
    expect(moments).toBe(10)
    bar.unmount()
  })

  it('brings the dialog back on a click', async () => {
    const focus = useFocusStore()
    focus.startTimer(null, 'free')
    focus.closeModal()
    await mount(FocusBar, { props: { mini: false } }).find('button').trigger('click')
    expect(focus.isModalOpen).toBe(true)
    expect(focus.isMinimized).toBe(false)
  })
})
