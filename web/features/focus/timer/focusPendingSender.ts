// Sends the kept focus records of the signed-in account, each once, under one Web Lock so that only one
// window sends. An entry leaves the list only when the service took or refused it.
import { httpStatus, serviceMessage } from '@/core/api/apiError'
import { readPending, removePending, type PendingFocusRecord } from './focusPending'

export const PENDING_LOCK = 'bv_focus_pending'
export const RESENT_TEXT = (n: number) => `已补传 ${n} 条暂存的专注记录`
export const ALREADY_STORED_TEXT = '有一条暂存的专注记录此前已保存，已从暂存中移除'
export const HOURS_FAILED_TEXT = '专注记录已保存，但待办实际用时更新失败'

/** Keep the entry and stop: the service may take it later. */
const KEEP_STATUSES = new Set([401, 408, 429])

export interface PendingSenderDeps {
  /** Runs `work` holding the lock; null when the browser has no Web Locks. */
  withLock: ((name: string, work: () => Promise<void>) => Promise<void>) | null
  /** The account signed in now, read from the shared session (another window may have switched). */
  currentAccountId(): number | null
  postRecord(entry: PendingFocusRecord): Promise<unknown>
  /** Adds the entry's hours to its todo, read fresh. */
  addHours(todoId: number, hours: number): Promise<unknown>
  reloadDay(): Promise<unknown>
  toast: { success(text: string): void; error(text: string): void; warning(text: string): void }
}

function refusalText(error: unknown, status: number | undefined): string {
  return `保存失败：${serviceMessage(error) || `请求被拒绝（${status}）`}`
}

/** One flush; answers how many records the service took. */
export async function flushPendingFocusRecords(deps: PendingSenderDeps): Promise<number> {
  if (!deps.withLock) return 0
  let sent = 0
  await deps.withLock(PENDING_LOCK, async () => {
    const account = deps.currentAccountId()
    if (account === null) return
    const tried = new Set<string>()
    for (;;) {
      if (deps.currentAccountId() !== account) break
      const entry = readPending().find((e) => e.accountId === account && !tried.has(e.id))
      if (!entry) break
      tried.add(entry.id)
      try {
        await deps.postRecord(entry)
      } catch (error) {
        const status = httpStatus(error)
        if (status === undefined || status >= 500 || KEEP_STATUSES.has(status)) break
        removePending(entry.id)
        // A send that timed out may have been stored after all: its span is now taken.
        if (status === 409) deps.toast.warning(ALREADY_STORED_TEXT)
        else deps.toast.error(refusalText(error, status))
        continue
      }
      removePending(entry.id)
      sent++
      if (entry.todoId === null || !(entry.addedHours > 0)) continue
      if (deps.currentAccountId() !== account) break
      try {
        await deps.addHours(entry.todoId, entry.addedHours)
      } catch (error) {
        deps.toast.error(serviceMessage(error) || HOURS_FAILED_TEXT)
      }
    }
  })
  if (sent > 0) {
    await deps.reloadDay().catch(() => {})
    deps.toast.success(RESENT_TEXT(sent))
  }
  return sent
}

/** The browser's Web Locks, when it has them. */
export function browserLock(): PendingSenderDeps['withLock'] {
  const locks = typeof navigator !== 'undefined' ? navigator.locks : undefined
  if (!locks) return null
  return (name, work) => locks.request(name, work)
}
