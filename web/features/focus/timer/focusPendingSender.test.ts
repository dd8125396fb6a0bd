// @vitest-environment happy-dom
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { appendPending, PENDING_KEY, type PendingFocusRecord } from './focusPending'
import { ALREADY_STORED_TEXT, flushPendingFocusRecords, type PendingSenderDeps } from './focusPendingSender'

let n = 0
function entry(fields: Partial<PendingFocusRecord> = {}): PendingFocusRecord {
  n++
  return {
    id: `e${n}`, accountId: 1, content: `专注${n}`, startTime: `2026-03-01T0${n % 10}:00:00.000Z`, endTime: `2026-03-01T0${n % 10}:30:00.000Z`,
    tags: [], todoId: 7, importSource: 'focus_timer', addedHours: 0.5, ...fields,
  }
}

const stored = (): PendingFocusRecord[] => JSON.parse(localStorage.getItem(PENDING_KEY) ?? '[]')
const failure = (status?: number, message?: string) =>
  Object.assign(new Error('failed'), status ? { response: { status, data: { success: false, message } } } : {})

/** One lock shared by every sender on this storage, as Web Locks are shared by a browser's windows. */
function sharedLock(): NonNullable<PendingSenderDeps['withLock']> {
  let chain: Promise<void> = Promise.resolve()
  return (_name, work) => {
    const run = chain.then(work)
    chain = run.catch(() => {})
    return run
  }
}

function deps(overrides: Partial<PendingSenderDeps> = {}) {
  return {
    withLock: sharedLock(),
    currentAccountId: () => 1 as number | null,
    postRecord: vi.fn(async (_e: PendingFocusRecord): Promise<unknown> => ({})),
    addHours: vi.fn(async (): Promise<unknown> => ({})),
    reloadDay: vi.fn(async () => {}),
    toast: { success: vi.fn(), error: vi.fn(), warning: vi.fn() },
    ...overrides,
  }
}

beforeEach(() => localStorage.clear())

describe('resending kept focus records', () => {
  it('sends only the signed-in account entries, adds their hours and says how many', async () => {
    const [mine, theirs, unowned] = [entry(), entry({ accountId: 2 }), entry({ accountId: undefined })]
    for (const e of [mine, theirs, unowned]) appendPending(e)
    const post = vi.fn(async (_e: PendingFocusRecord) => ({}))
    const d = deps({ postRecord: post })
    expect(await flushPendingFocusRecords(d)).toBe(1)
    expect(post.mock.calls.map(([e]) => e.id)).toEqual([mine.id])
    expect(d.addHours).toHaveBeenCalledWith(7, 0.5)
    expect(stored().map((e) => e.id)).toEqual([theirs.id, unowned.id])
    expect(d.reloadDay).toHaveBeenCalledOnce()
    expect(d.toast.success).toHaveBeenCalledWith('已补传 1 条暂存的专注记录')
  })

  it.each([
    ['no answer', undefined, 'kept'],
    ['a server error', 503, 'kept'],
    ['an expired session', 401, 'kept'],
    ['a timeout', 408, 'kept'],
    ['too many requests', 429, 'kept'],
    ['a conflict: already stored', 409, 'dropped'],
    ['a refusal', 400, 'dropped'],
    ['a forbidden', 403, 'dropped'],
  ])('after %s the entry is %s, and no hours are added', async (_name, status, fate) => {
    const [first, second] = [entry(), entry()]
    appendPending(first)
    appendPending(second)
    const d = deps({ postRecord: vi.fn().mockRejectedValueOnce(failure(status, status === 400 ? '内容过长' : undefined)).mockResolvedValue({}) })
    await flushPendingFocusRecords(d)
    if (fate === 'kept') {
      expect(stored().map((e) => e.id)).toEqual([first.id, second.id])
      expect(d.postRecord).toHaveBeenCalledOnce()
      expect(d.addHours).not.toHaveBeenCalled()
    } else {
      // The flush goes on with the next entry.
      expect(stored()).toEqual([])
      expect(d.addHours).toHaveBeenCalledOnce()
    }
    if (status === 409) expect(d.toast.warning).toHaveBeenCalledWith(ALREADY_STORED_TEXT)
    if (status === 400) expect(d.toast.error).toHaveBeenCalledWith('保存失败：内容过长')
    if (status === 403) expect(d.toast.error).toHaveBeenCalledWith('保存失败：请求被拒绝（403）')
  })

  it('keeps an entry added by another window during the flush', async () => {
    const first = entry()
    appendPending(first)
    const late = entry({ accountId: 2 })
    const d = deps({
      postRecord: vi.fn(async () => {
        appendPending(late)
      }),
    })
    await flushPendingFocusRecords(d)
    expect(stored().map((e) => e.id)).toEqual([late.id])
  })

  it('stops when the account changes during the flush', async () => {
    appendPending(entry())
    appendPending(entry())
    let account: number | null = 1
    const d = deps({
      currentAccountId: () => account,
      postRecord: vi.fn(async () => {
        account = 2
      }),
    })
    expect(await flushPendingFocusRecords(d)).toBe(1)
    expect(d.postRecord).toHaveBeenCalledOnce()
    expect(d.addHours).not.toHaveBeenCalled()
    expect(stored()).toHaveLength(1)
  })

  it('sends each entry once with two senders on one storage', async () => {
    for (let i = 0; i < 3; i++) appendPending(entry())
    const lock = sharedLock()
    const sent: string[] = []
    const post = vi.fn(async (e: PendingFocusRecord) => {
      await Promise.resolve()
      sent.push(e.id)
    })
    await Promise.all([flushPendingFocusRecords(deps({ withLock: lock, postRecord: post })), flushPendingFocusRecords(deps({ withLock: lock, postRecord: post }))])
    expect(sent).toHaveLength(3)
    expect(new Set(sent).size).toBe(3)
    expect(stored()).toEqual([])
  })

  it('sends nothing without Web Locks, and reports a failed hours update alone', async () => {
    appendPending(entry())
    const none = deps({ withLock: null })
    expect(await flushPendingFocusRecords(none)).toBe(0)
    expect(none.postRecord).not.toHaveBeenCalled()
    const d = deps({ addHours: vi.fn().mockRejectedValue(failure(404, '待办不存在')) })
    expect(await flushPendingFocusRecords(d)).toBe(1)
    expect(d.toast.error).toHaveBeenCalledWith('待办不存在')
    expect(stored()).toEqual([])
  })
})
