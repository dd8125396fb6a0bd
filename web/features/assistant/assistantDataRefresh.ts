// Views learn here that the signed-in account's todos changed (the assistant confirmed a todo, a focus
// todo was cleaned up). Notices are coalesced per view: at most one reload runs and one more waits.
import { onBeforeUnmount, watch } from 'vue'

type AccountId = number | null | undefined
type Listener = (accountId: number) => void
const listeners = new Set<Listener>()

export function notifyAssistantDataChanged(accountId: AccountId): void {
  if (accountId === null || accountId === undefined) return
  for (const listener of [...listeners]) listener(accountId)
}

export interface DataRefresh {
  /** The view's listener, for callers outside a component. */
  listener: Listener
  /** Drops a wanted reload, as when the account changes. */
  drop(): void
  stop(): void
}

/** The coalescing behind `useAssistantDataRefresh`, without the component lifecycle. */
export function createDataRefresh(currentAccountId: () => AccountId, reload: () => unknown): DataRefresh {
  let wanted = false
  let running = false
  let timer: ReturnType<typeof setTimeout> | undefined
  let stopped = false

  function schedule(): void {
    if (timer !== undefined || running || stopped) return
    timer = setTimeout(run, 0)
  }

  async function run(): Promise<void> {
    timer = undefined
    if (!wanted || stopped) return
    wanted = false
    running = true
    try {
      await reload()
    } catch {
      // the view shows its own load errors
    } finally {
      running = false
      if (wanted) schedule()
    }
  }

  const listener: Listener = (accountId) => {
    if (stopped || accountId !== currentAccountId()) return
    wanted = true
    schedule()
  }

  function drop(): void {
    wanted = false
    if (timer !== undefined) clearTimeout(timer)
    timer = undefined
  }

  listeners.add(listener)
  return {
    listener,
    drop,
    stop() {
      stopped = true
      drop()
      listeners.delete(listener)
    },
  }
}

/** Reloads the calling view after a notice for its current account, while it is mounted. */
export function useAssistantDataRefresh(currentAccountId: () => AccountId, reload: () => unknown): void {
  const refresh = createDataRefresh(currentAccountId, reload)
  watch(currentAccountId, () => refresh.drop(), { flush: 'sync' })
  onBeforeUnmount(() => refresh.stop())
}
