// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { useAuthStore } from '@/core/stores/auth'
import { dispatchFocusCapture } from './capture/focusCaptureHandler'
import { SESSION_KEY } from './timer/focusTypes'
import { useFocusStore } from './timer/focus.store'
import FocusTimerModal from './FocusTimerModal.vue'

const played = vi.fn()
const unlocked = vi.fn()
const toasts = { success: vi.fn(), error: vi.fn(), warning: vi.fn() }
const createRecord = vi.fn()
let playAnswer: { ok: true } | { ok: false; reason: string; message: string } = { ok: true }

vi.mock('./sounds/alertAudio', () => ({ playAlertSound: async (id: string, user: boolean) => (played(id, user), playAnswer) }))
vi.mock('./sounds/audioUnlock', () => ({ unlockAudio: () => unlocked() }))
vi.mock('@/core/api/services/recordsApi', () => ({ recordsApi: { createRecord: (b: unknown) => createRecord(b) } }))
vi.mock('@/features/capture/records/timeRecord.store', () => ({ useTimeRecordStore: () => ({ fetchTodayRecords: async () => {} }) }))
vi.mock('./timer/focusRecordSend', async (original) => ({
  ...(await original<typeof import('./timer/focusRecordSend')>()),
  signedInAccountNow: () => 1,
}))
vi.mock('@/core/notifications/NotificationManager', () => ({
  NotificationManager: {
    showSuccess: (t: string) => toasts.success(t),
    showError: (t: string) => toasts.error(t),
    showWarning: (t: string) => toasts.warning(t),
  },
}))

const START = Date.parse('2026-03-01T01:00:00Z')

function mountFor(account: number) {
  const auth = useAuthStore()
  auth.token = `token-${account}`
  auth.user = { id: account, email: `${account}@x.test`, nickname: String(account), settings: { timezone: 'Asia/Shanghai' } }
  return mount(FocusTimerModal, { props: { sceneAccountId: account }, attachTo: document.body })
}

const body = () => document.body
const button = (text: string) => Array.from(body().querySelectorAll('button')).find((b) => b.textContent?.trim() === text)

describe('the focus dialog', () => {
  beforeEach(() => {
    vi.useFakeTimers({ now: START })
    setActivePinia(createPinia())
    localStorage.clear()
    playAnswer = { ok: true }
    vi.clearAllMocks()
  })
  afterEach(() => {
    useFocusStore().stopTimer()
    document.body.innerHTML = ''
    vi.useRealTimers()
  })

  it('runs the five-second test length to its end with an alert and no record', async () => {
    const modal = mountFor(1)
    const focus = useFocusStore()
    focus.openModal()
    focus.switchMode('custom')
    await flushPromises()
    ;(button('5秒') as HTMLButtonElement).click()
    await flushPromises()
    expect(body().textContent).toContain('倒计时 5 秒')
    ;(button('开始专注') as HTMLButtonElement).click()
    expect(unlocked).toHaveBeenCalled()
    await vi.advanceTimersByTimeAsync(5_000)
    await flushPromises()
    expect(played).toHaveBeenCalledWith('crystal', false)
    expect(body().querySelector('[data-testid="focus-summary-text"]')?.textContent).toContain('本次专注 5 秒，不足 1 分钟，未生成时间记录。')
    expect(createRecord).not.toHaveBeenCalled()
    modal.unmount()
  })

  it('marks a session paused only while its clock stands, not in the moment after a start', async () => {
    const modal = mountFor(1)
    useFocusStore().openModal()
    await flushPromises()
    const line = () => body().querySelector('[data-testid="focus-line"]')?.textContent ?? ''
    const seen: string[] = []
    const watch = async (ms: number) => {
      for (let t = 0; t < ms; t += 50) {
        await vi.advanceTimersByTimeAsync(50)
        seen.push(line())
      }
    }
    // Just before the dialog's next look, so that look comes before the clock's first tick.
    await vi.advanceTimersByTimeAsync(590)
    ;(button('开始专注') as HTMLButtonElement).click()
    await watch(1_500)
    expect(seen.filter((l) => l.startsWith('已暂停'))).toEqual([])
    ;(button('暂停') as HTMLButtonElement).click()
    await flushPromises()
    expect(line()).toMatch(/^已暂停 · /)
    seen.length = 0
    await watch(1_500)
    expect(seen.every((l) => l.startsWith('已暂停'))).toBe(true)
    ;(button('继续') as HTMLButtonElement).click()
    seen.length = 0
    await watch(1_500)
    expect(seen.filter((l) => l.startsWith('已暂停'))).toEqual([])
    modal.unmount()
  })

  it('holds the page still behind the dialog and the privacy screen, and lets it go when minimised', async () => {
    document.documentElement.style.overflow = 'auto'
    const modal = mountFor(1)
    const focus = useFocusStore()
    const overflow = () => document.documentElement.style.overflow
    expect(overflow()).toBe('auto')
    focus.openModal()
    await flushPromises()
    expect(overflow()).toBe('hidden')
    ;(button('开始专注') as HTMLButtonElement).click()
    focus.closeModal()
    await flushPromises()
    expect(overflow()).toBe('auto')
    focus.openModal()
    await flushPromises()
    modal.unmount()
    expect(overflow()).toBe('auto')
    document.documentElement.style.overflow = ''
  })

  // A scene left in the page keeps its animations, and with them the compositor, running behind the bar.
  it('takes the scene out of the page while the session runs minimised and brings it back on reopening', async () => {
    const modal = mountFor(1)
    const focus = useFocusStore()
    const scenes = () => body().querySelectorAll('.bv-focus-scene').length
    focus.openModal()
    await flushPromises()
    ;(button('开始专注') as HTMLButtonElement).click()
    await flushPromises()
    expect(scenes()).toBe(1)
    focus.closeModal()
    await flushPromises()
    expect([focus.isRunning, focus.isMinimized, scenes()]).toEqual([true, true, 0])
    focus.openModal()
    await flushPromises()
    expect(scenes()).toBe(1)
    modal.unmount()
  })

  it('stays silent at the end when muted', async () => {
    localStorage.setItem('bv_focus_mute', '1')
    const modal = mountFor(1)
    const focus = useFocusStore()
    focus.startTimer(null, 'custom', 5 / 60)
    await vi.advanceTimersByTimeAsync(5_000)
    await flushPromises()
    expect(played).not.toHaveBeenCalled()
    modal.unmount()
  })

  it.each([
    ['sounds', '0', 2],
    ['stays silent muted', '1', 0],
  ])('a pomodoro %s at each phase change, never at its start', async (_, mute, alerts) => {
    localStorage.setItem('bv_focus_mute', mute)
    createRecord.mockResolvedValue({ success: true, data: {} })
    const modal = mountFor(1)
    const focus = useFocusStore()
    focus.openModal()
    focus.switchMode('pomodoro')
    await flushPromises()
    ;(button('开始专注') as HTMLButtonElement).click()
    await vi.advanceTimersByTimeAsync(1_000)
    expect(played).not.toHaveBeenCalled()
    // The clock's next tick finds the work phase over.
    vi.setSystemTime(Date.now() + 25 * 60_000)
    await vi.advanceTimersByTimeAsync(200)
    expect(focus.pomodoroPhase).toBe('short-break')
    focus.skipPomodoroPhase()
    expect(focus.pomodoroPhase).toBe('work')
    await flushPromises()
    expect(played).toHaveBeenCalledTimes(alerts)
    expect(played.mock.calls.every(([, user]) => user === false)).toBe(true)
    modal.unmount()
  })

  it('un-mutes and plays a chosen sound, and reports a sound that cannot start', async () => {
    localStorage.setItem('bv_focus_mute', '1')
    const modal = mountFor(1)
    useFocusStore().openModal()
    await flushPromises()
    ;(body().querySelector('[title="选择提示音"]') as HTMLButtonElement).click()
    await flushPromises()
    expect(body().textContent).toContain('点击试听')
    playAnswer = { ok: false, reason: 'blocked', message: '提示音未能启动' }
    ;(button('风铃') as HTMLButtonElement).click()
    await flushPromises()
    expect(played).toHaveBeenCalledWith('chime', true)
    expect(localStorage.getItem('bv_focus_mute')).toBe('0')
    expect(localStorage.getItem('bv_focus_sound')).toBe('chime')
    expect(toasts.error).toHaveBeenCalledWith('提示音未能启动')
    expect(body().querySelector('.bv-focus-menu__hint')?.textContent).toBe('提示音未能启动')
    modal.unmount()
  })

  it('toggles mute with the bell, playing the chosen sound only when it un-mutes', async () => {
    localStorage.setItem('bv_focus_mute', '1')
    localStorage.setItem('bv_focus_sound', 'warm')
    const modal = mountFor(1)
    useFocusStore().openModal()
    await flushPromises()
    const bell = (title: string) => body().querySelector<HTMLButtonElement>(`[title="${title}"]`)
    bell('提示音已关闭，点击开启')!.click()
    await flushPromises()
    expect([localStorage.getItem('bv_focus_mute'), played.mock.calls]).toEqual(['0', [['warm', true]]])
    bell('提示音已开启，点击静音')!.click()
    await flushPromises()
    expect([localStorage.getItem('bv_focus_mute'), played.mock.calls.length]).toEqual(['1', 1])
    modal.unmount()
  })

  it('starts a capture for its own account only, and not over a running session', async () => {
    const modal = mountFor(7)
    const focus = useFocusStore()
    expect(dispatchFocusCapture({ id: 3, title: '写周报' }, 8)).toBe(false)
    expect(focus.isRunning).toBe(false)
    expect(dispatchFocusCapture({ id: 3, title: '写周报' }, 7)).toBe(true)
    expect([focus.isRunning, focus.mode, focus.todoId]).toEqual([true, 'free', 3])
    expect(dispatchFocusCapture({ id: 4, title: '另一件' }, 7)).toBe(false)
    modal.unmount()
    expect(dispatchFocusCapture({ id: 3 }, 7)).toBe(false)
  })

  it('offers a stored session of this account and saves a free one at its limit unasked', async () => {
    const stored = (mode: string, ageMs: number) =>
      JSON.stringify({ accountId: 1, todoId: null, todoTitle: '读书', currentTodo: { title: '读书' }, mode, customMinutes: 25, freeLimitMinutes: 30,
        phaseStartMs: START - ageMs, workAccMs: 0, recordedWorkMs: 0, pomodoroPhase: 'work', workCount: 0, sessionStartMs: START - ageMs })
    localStorage.setItem(SESSION_KEY, stored('custom', 10 * 60_000))
    let modal = mountFor(1)
    await flushPromises()
    expect(body().querySelector('[data-testid="focus-restore-line"]')?.textContent).toBe('「读书」开始于 3月1日 08:50，已计时 10 分钟。')
    modal.unmount()
    setActivePinia(createPinia())
    createRecord.mockResolvedValue({ success: true, data: {} })
    localStorage.setItem(SESSION_KEY, stored('free', 40 * 60_000))
    modal = mountFor(1)
    await flushPromises()
    expect(createRecord).toHaveBeenCalledTimes(1)
    expect(body().querySelector('.bv-focus-restore')).toBeNull()
    expect(body().textContent).toContain('本轮专注已到上限')
    modal.unmount()
  })
})
