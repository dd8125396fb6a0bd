// @vitest-environment happy-dom
import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { useAuthStore } from '@/core/stores/auth'
import { PENDING_KEY } from './focusPending'
import { SESSION_KEY, type FocusTarget } from './focusTypes'
import { useFocusStore } from './focus.store'

const createRecord = vi.fn()
const updateTodo = vi.fn()
const abandon = vi.fn()
const toasts = { success: vi.fn(), error: vi.fn(), warning: vi.fn() }
let accountNow: number | null = 1

vi.mock('@/core/api/services/recordsApi', () => ({ recordsApi: { createRecord: (b: unknown) => createRecord(b) } }))
vi.mock('@/features/todos/useTodos', () => ({ useTodos: () => ({ updateTodo: (...a: unknown[]) => updateTodo(...a) }) }))
vi.mock('@/features/capture/records/timeRecord.store', () => ({ useTimeRecordStore: () => ({ fetchTodayRecords: async () => {} }) }))
vi.mock('./todoFocusApi', () => ({ todoFocusApi: { abandon: (t: unknown) => abandon(t) } }))
vi.mock('@/core/notifications/NotificationManager', () => ({
  NotificationManager: {
    showSuccess: (t: string) => toasts.success(t),
    showError: (t: string) => toasts.error(t),
    showWarning: (t: string) => toasts.warning(t),
  },
}))
vi.mock('./focusRecordSend', async (original) => ({
  ...(await original<typeof import('./focusRecordSend')>()),
  signedInAccountNow: () => accountNow,
}))

const START = Date.parse('2026-03-01T01:00:00Z')
const MIN = 60_000
const HOUR = 60 * MIN

function signIn(id: number) {
  const auth = useAuthStore()
  auth.token = `token-${id}`
  auth.user = { id, email: `${id}@x.test`, nickname: String(id), settings: {} }
  accountNow = id
}

function failWith(status?: number, message?: string) {
  const error = Object.assign(new Error('Request failed'), status ? { response: { status, data: { success: false, message } } } : {})
  createRecord.mockRejectedValueOnce(error)
}

const stored = () => JSON.parse(localStorage.getItem(SESSION_KEY) ?? 'null')
const pending = () => JSON.parse(localStorage.getItem(PENDING_KEY) ?? '[]')
const sentBodies = () => createRecord.mock.calls.map((c) => c[0])

function snapshot(fields: Record<string, unknown>) {
  localStorage.setItem(SESSION_KEY, JSON.stringify({
    accountId: 1, todoId: 7, todoTitle: '写方案', currentTodo: { id: 7, title: '写方案' }, mode: 'free', customMinutes: 25,
    freeLimitMinutes: 180, workAccMs: 0, recordedWorkMs: 0, pomodoroPhase: 'work', workCount: 0, ...fields,
  }))
}

beforeEach(() => {
  vi.useFakeTimers({ now: START })
  localStorage.clear()
  setActivePinia(createPinia())
  createRecord.mockReset().mockResolvedValue({ success: true, data: { id: 1 } })
  updateTodo.mockReset().mockResolvedValue({})
  abandon.mockReset()
  Object.values(toasts).forEach((t) => t.mockReset())
  signIn(1)
})
afterEach(() => {
  useFocusStore().stopTimer()
  vi.useRealTimers()
})

describe('a running session', () => {
  it('completes a free session at its 30-minute limit and records exactly 30 minutes from its start', async () => {
    const focus = useFocusStore()
    focus.freeLimitMinutes = 30
    focus.startTimer({ id: 7, title: '写方案', estimatedTime: 1, actualTime: 0 }, 'free')
    await vi.advanceTimersByTimeAsync(31 * MIN)
    expect(focus.justCompleted).toBe(true)
    expect(focus.completionReason).toBe('free-limit')
    expect(focus.elapsedMs).toBe(30 * MIN)
    await vi.advanceTimersByTimeAsync(10 * MIN)
    await focus.finishSession('free-limit')
    expect(sentBodies()).toEqual([{
      content: '待办：写方案', startTime: '2026-03-01T01:00:00.000Z', endTime: '2026-03-01T01:30:00.000Z',
      tags: [], todoId: 7, importSource: 'focus_timer',
    }])
    expect(updateTodo).toHaveBeenCalledWith(7, { actualTime: 0.5, efficiencyText: '高效' }, { silent: true })
    expect(focus.summary).toMatchObject({ minutes: 30, limitReached: true, efficiencyText: '高效' })
    expect(focus.isRunning).toBe(false)
    expect(stored()).toBeNull()
  })

  it.each([
    [59, 0, { seconds: 59 }],
    [60, 1, { minutes: 1 }],
  ])('ended by hand after %i s of work makes %i records', async (seconds, records, summary) => {
    const focus = useFocusStore()
    focus.startTimer(null, 'free')
    await vi.advanceTimersByTimeAsync(seconds * 1000)
    await focus.finishSession()
    expect(createRecord).toHaveBeenCalledTimes(records)
    expect(focus.summary).toMatchObject(summary)
  })

  it('breaks 5, 5, 5 then 15 minutes, each work phase its own record of at most 25 minutes', async () => {
    const focus = useFocusStore()
    focus.startTimer({ title: '读书' }, 'pomodoro')
    const breaks: string[] = []
    for (let round = 0; round < 4; round++) {
      await vi.advanceTimersByTimeAsync(25 * MIN + 1000)
      expect(focus.completionReason).toBe('pomodoro-work')
      const end = Date.now() - 1000
      expect(focus.completionWorkMs).toBeLessThanOrEqual(25 * MIN)
      expect(focus.completionSessionStart?.getTime()).toBeGreaterThanOrEqual(end - 25 * MIN - 200)
      await focus.autoRecordPomodoro(focus.completionWorkMs, focus.completionSessionStart, focus.currentTodo)
      focus.consumeCompletion()
      breaks.push(`${focus.pomodoroPhase}:${focus.phaseDurationMs / MIN}`)
      expect(focus.skipPomodoroPhase()).toBe(true)
    }
    expect(breaks).toEqual(['short-break:5', 'short-break:5', 'short-break:5', 'long-break:15'])
    expect(createRecord).toHaveBeenCalledTimes(4)
    for (const body of sentBodies()) expect(Date.parse(body.endTime) - Date.parse(body.startTime)).toBeLessThanOrEqual(25 * MIN)
  })

  it('ended during a break after its work was recorded makes no further record', async () => {
    const focus = useFocusStore()
    focus.startTimer(null, 'pomodoro')
    await vi.advanceTimersByTimeAsync(25 * MIN + 1000)
    focus.consumeCompletion()
    await focus.finishSession()
    expect(createRecord).not.toHaveBeenCalled()
    expect(toasts.success).toHaveBeenCalledWith('专注已结束，已完成的番茄工作阶段均已自动记录')
  })

  it.each<[string, FocusTarget | null, FocusTarget, string]>([
    ['the same todo', { id: 7, title: '写方案' }, { id: 7, title: '别名' }, 'ok'],
    ['another todo', { id: 7, title: '写方案' }, { id: 8, title: '写方案' }, 'busy'],
    ['a quick button with the same id', { source: 'quick_record', sourceId: 3, title: '跑步' }, { source: 'quick_record', sourceId: 3, title: '不同' }, 'ok'],
    ['a quick button with another id', { source: 'quick_record', sourceId: 3, title: '跑步' }, { source: 'quick_record', sourceId: 4, title: '跑步' }, 'busy'],
    ['a todo while free focus runs', null, { id: 7, title: '写方案' }, 'busy'],
  ])('answers a request to open %s', (_name, running, target, status) => {
    const focus = useFocusStore()
    focus.startTimer(running, 'free')
    focus.closeModal()
    expect(focus.openModal(target).status).toBe(status)
    expect(focus.isModalOpen).toBe(true)
    expect(focus.isMinimized).toBe(false)
  })
})

describe('a failed record', () => {
  it.each([
    ['without an answer', undefined, 1, '网络异常，本次专注已暂存本地，恢复后可重试'],
    ['with a server error', 502, 1, '网络异常，本次专注已暂存本地，恢复后可重试'],
    ['refused', 400, 0, '保存失败：时间重叠'],
    ['refused without a message', 403, 0, '保存失败：请求被拒绝（403）'],
  ])('%s keeps %i records for a retry', async (_name, status, kept, text) => {
    const focus = useFocusStore()
    focus.startTimer({ id: 7, title: 'x' }, 'free')
    await vi.advanceTimersByTimeAsync(2 * MIN)
    failWith(status, status === 400 ? '时间重叠' : undefined)
    await focus.finishSession()
    expect(toasts.error).toHaveBeenCalledWith(text)
    expect(pending()).toHaveLength(kept)
    if (kept) expect(pending()[0]).toMatchObject({ accountId: 1, todoId: 7, addedHours: 0.03, importSource: 'focus_timer' })
    expect(focus.isRunning).toBe(false)
  })

  it('is kept for its own account when another window switched accounts', async () => {
    const focus = useFocusStore()
    focus.startTimer(null, 'free')
    await vi.advanceTimersByTimeAsync(2 * MIN)
    accountNow = 2
    await focus.finishSession()
    expect(createRecord).not.toHaveBeenCalled()
    expect(pending()).toMatchObject([{ accountId: 1 }])
  })
})

describe('abandoning', () => {
  const made = (createdAtMs: number) => ({ id: 9, title: 'x', homeFocusCapture: { cleanupTicket: 't', accountId: 1, createdAtMs } })

  it.each([
    [40, 1],
    [61, 0],
  ])('offers a focus todo abandoned after %i s to the service %i times', async (seconds, calls) => {
    abandon.mockResolvedValue({ deleted: true })
    vi.stubGlobal('confirm', () => true)
    const focus = useFocusStore()
    focus.startTimer(made(Date.now()), 'free')
    await vi.advanceTimersByTimeAsync(seconds * 1000)
    expect(await focus.abandonSession(1)).toBe(true)
    expect(abandon).toHaveBeenCalledTimes(calls)
    expect(createRecord).not.toHaveBeenCalled()
  })

  it('tells the user a todo the service kept is safe, and an unknown result keeps it', async () => {
    const focus = useFocusStore()
    abandon.mockResolvedValueOnce({ deleted: false, reason: 'changed' })
    focus.startTimer(made(Date.now()), 'free')
    await focus.abandonSession(1)
    expect(toasts.success).toHaveBeenCalledWith('专注已放弃；待办已变动、有关联内容或超过清理时限，已安全保留')
    abandon.mockRejectedValueOnce(new Error('offline'))
    focus.startTimer(made(Date.now()), 'free')
    await focus.abandonSession(1)
    expect(toasts.error).toHaveBeenCalledWith('专注已放弃；待办清理未确认，已保留待办，请在今天的待办中检查')
  })
})

describe('restoring after a reload', () => {
  it('removes an unreadable snapshot', () => {
    localStorage.setItem(SESSION_KEY, '{"mode"')
    useFocusStore().checkRestore()
    expect(localStorage.getItem(SESSION_KEY)).toBeNull()
  })

  it('saves a free session 13 hours old as a 180-minute record without asking', async () => {
    snapshot({ phaseStartMs: START - 13 * HOUR, sessionStartMs: START - 13 * HOUR })
    const focus = useFocusStore()
    focus.checkRestore()
    expect(focus.pendingRestoreReachedFreeLimit).toBe(true)
    await focus.saveRestoredAtLimit()
    const [body] = sentBodies()
    expect(Date.parse(body.endTime) - Date.parse(body.startTime)).toBe(180 * MIN)
    expect(focus.summary).toMatchObject({ minutes: 180, limitReached: true })
    expect(stored()).toBeNull()
  })

  it('never saves a snapshot of unknown account unasked', async () => {
    snapshot({ accountId: undefined, phaseStartMs: START - 13 * HOUR, sessionStartMs: START - 13 * HOUR })
    const focus = useFocusStore()
    focus.checkRestore()
    expect(focus.pendingRestore).not.toBeNull()
    await focus.saveRestoredAtLimit()
    expect(createRecord).not.toHaveBeenCalled()
  })

  it('completes a custom session at once when continued after its end', () => {
    snapshot({ mode: 'custom', customMinutes: 40, phaseStartMs: START - 13 * HOUR, sessionStartMs: START - 13 * HOUR })
    const focus = useFocusStore()
    focus.checkRestore()
    expect(focus.pendingRestoreReachedFreeLimit).toBe(false)
    focus.resumeRestored()
    expect(focus).toMatchObject({ justCompleted: true, completionReason: 'custom', completionWorkMs: 40 * MIN, isMinimized: true })
  })

  it('keeps a paused session paused: continuing resumes from now', async () => {
    snapshot({ phaseStartMs: START - 5 * HOUR, pausedAtMs: START - 5 * HOUR + 20 * MIN, sessionStartMs: START - 5 * HOUR })
    const focus = useFocusStore()
    focus.checkRestore()
    expect(focus.pendingRestoreReachedFreeLimit).toBe(false)
    focus.resumeRestored()
    await vi.advanceTimersByTimeAsync(MIN)
    expect(focus.elapsedMs).toBe(21 * MIN)
    expect(focus.workAccMs).toBe(21 * MIN)
  })

  it('writes a pause into the snapshot', async () => {
    const focus = useFocusStore()
    focus.startTimer(null, 'free')
    await vi.advanceTimersByTimeAsync(20 * MIN)
    focus.pauseTimer()
    expect(stored()).toMatchObject({ accountId: 1, pausedAtMs: START + 20 * MIN, phaseStartMs: START })
  })

  it('leaves another account snapshot stored and untouched', () => {
    snapshot({ accountId: 2, phaseStartMs: START - 13 * HOUR, sessionStartMs: START - 13 * HOUR })
    const before = localStorage.getItem(SESSION_KEY)
    const focus = useFocusStore()
    focus.checkRestore()
    expect(focus.pendingRestore).toBeNull()
    expect(localStorage.getItem(SESSION_KEY)).toBe(before)
  })

  it("moves another account's snapshot to its pending list when a session starts here", () => {
    snapshot({ accountId: 2, phaseStartMs: START - 30 * MIN, sessionStartMs: START - 30 * MIN })
    useFocusStore().startTimer(null, 'free')
    expect(pending()).toMatchObject([{ accountId: 2, todoId: 7, addedHours: 0.5, content: '待办：写方案' }])
    expect(stored()).toMatchObject({ accountId: 1 })
  })

  it('drops another account snapshot under a minute instead', () => {
    snapshot({ accountId: 2, phaseStartMs: START - 59_000, sessionStartMs: START - 59_000 })
    useFocusStore().startTimer(null, 'free')
    expect(pending()).toEqual([])
  })

  it('saves the session and lets it go when the account changes, keeping the key', async () => {
    const focus = useFocusStore()
    focus.startTimer({ id: 7, title: 'x' }, 'free')
    await vi.advanceTimersByTimeAsync(3 * MIN)
    signIn(2)
    expect(focus.isRunning).toBe(false)
    expect(stored()).toMatchObject({ accountId: 1, phaseStartMs: START, todoId: 7 })
  })

  it('keeps a restored save it cannot send, adding no hours', async () => {
    snapshot({ phaseStartMs: START - 10 * MIN, sessionStartMs: START - 10 * MIN })
    const focus = useFocusStore()
    focus.checkRestore()
    failWith(undefined)
    await focus.saveRestored()
    expect(toasts.error).toHaveBeenCalledWith('网络异常，本次专注已暂存本地，恢复后可重试')
    expect(pending()).toMatchObject([{ accountId: 1, addedHours: 0, todoId: 7 }])
    expect(updateTodo).not.toHaveBeenCalled()
  })
})
