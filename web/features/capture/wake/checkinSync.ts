// Sends queued check-in days to the service for its participation figures. The local record is the
// truth; the queue only empties as the service confirms.
import type { QueuedCheckin } from './wakeStorage'

export type SendOutcome = 'confirmed' | 'refused' | 'network'

export interface FlushDeps {
  userId: number
  token: string
  load: () => QueuedCheckin[]
  save: (queue: QueuedCheckin[]) => void
  send: (entry: QueuedCheckin, token: string) => Promise<SendOutcome>
  /** Whether the account and token that started the flush are still the signed-in ones. */
  stillCurrent: () => boolean
}

export type FlushResult = 'done' | 'remaining' | 'stopped'

const running = new Map<number, Promise<FlushResult>>()

/**
 * One flush per user at a time: a second call joins the running one. Entries go one by one in order; a
 * refused entry stays queued and the flush goes on, so one day never blocks the others; a network failure
 * or an account change ends the flush.
 */
export function flushCheckins(deps: FlushDeps): Promise<FlushResult> {
  const held = running.get(deps.userId)
  if (held) return held
  const run = (async (): Promise<FlushResult> => {
    const kept: QueuedCheckin[] = []
    for (const entry of deps.load()) {
      if (!deps.stillCurrent()) return 'stopped'
      const outcome = await deps.send(entry, deps.token)
      if (!deps.stillCurrent()) return 'stopped'
      if (outcome === 'network') return 'remaining'
      if (outcome === 'confirmed') {
        // Read again: a save during the flush may have queued more days.
        deps.save(deps.load().filter((q) => q.day !== entry.day || q.timezone !== entry.timezone || q.meaning !== entry.meaning))
      } else {
        kept.push(entry)
      }
    }
    return kept.length || deps.load().length ? 'remaining' : 'done'
  })().finally(() => running.delete(deps.userId))
  running.set(deps.userId, run)
  return run
}

/** The service's answer to one entry: confirmed only on a success status, `success` and `data.recorded`. */
export async function sendCheckin(apiBase: string, entry: QueuedCheckin, token: string, send: typeof fetch = fetch): Promise<SendOutcome> {
  let answer: Response
  try {
    answer = await send(`${apiBase.replace(/\/+$/, '')}/home-checkins`, {
      method: 'POST',
      headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
      cache: 'no-store',
      body: JSON.stringify({ day: entry.day, timezone: entry.timezone, meaning: entry.meaning }),
    })
  } catch {
    return 'network'
  }
  if (!answer.ok) return answer.status >= 500 ? 'network' : 'refused'
  const body = (await answer.json().catch(() => null)) as { success?: unknown; data?: { recorded?: unknown } } | null
  return body?.success === true && body.data?.recorded === true ? 'confirmed' : 'refused'
}
