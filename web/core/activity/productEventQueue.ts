// Pending product-usage events, sent in batches with `fetch`. Each batch carries one session token
// (or none), so events recorded before and after a sign-in never travel together. Failures are
// dropped, not retried: these figures are for the funnel, not for the user.
import { apiEnvironment } from '@/core/api/apiEnvironment'
import type { Attribution } from './firstTouch'

export const QUEUE_MAX_ENTRIES = 100
export const BATCH_MAX_EVENTS = 20
export const BATCH_MAX_BYTES = 28 * 1024
export const SEND_TIMEOUT_MS = 3000
export const FLUSH_DELAY_MS = 1500

export interface ProductEvent {
  eventId: string
  eventName: string
  visitorId: string
  sessionId: string
  context: Attribution & { pagePath: string }
  properties: Record<string, unknown>
}

export interface QueuedEvent {
  payload: ProductEvent
  token: string
}

export interface Batch {
  token: string
  events: ProductEvent[]
}

const encoder = new TextEncoder()
const EMPTY_BODY_BYTES = encoder.encode('{"events":[]}').length

/**
 * Moves the next batch off the front of `queue`: same token as the first entry, at most
 * BATCH_MAX_EVENTS events and BATCH_MAX_BYTES of body. An event too large to go alone is discarded.
 */
export function takeBatch(queue: QueuedEvent[]): Batch {
  const token = queue[0]?.token ?? ''
  const events: ProductEvent[] = []
  let bytes = EMPTY_BODY_BYTES
  while (events.length < BATCH_MAX_EVENTS && queue.length > 0 && queue[0]!.token === token) {
    const entry = queue[0]!
    // The body is {"events":[a,b,...]}: each event adds its own bytes and a comma after the first.
    const added = encoder.encode(JSON.stringify(entry.payload)).length + (events.length > 0 ? 1 : 0)
    if (bytes + added > BATCH_MAX_BYTES) {
      if (events.length > 0) break
      queue.shift()
      continue
    }
    queue.shift()
    events.push(entry.payload)
    bytes += added
  }
  return { token, events }
}

const queue: QueuedEvent[] = []
let sending = false
let timer: ReturnType<typeof setTimeout> | undefined
let hideListenerInstalled = false

async function send({ token, events }: Batch, keepalive: boolean): Promise<void> {
  const headers: Record<string, string> = { 'Content-Type': 'application/json' }
  if (token) headers.Authorization = `Bearer ${token}`
  const controller = new AbortController()
  const abort = setTimeout(() => controller.abort(), SEND_TIMEOUT_MS)
  try {
    await fetch(`${apiEnvironment.getCurrentApiUrl()}/product-events/collect-batch`, {
      method: 'POST',
      headers,
      body: JSON.stringify({ events }),
      credentials: 'omit',
      keepalive,
      signal: controller.signal,
    })
  } finally {
    clearTimeout(abort)
  }
}

function scheduleFlush(): void {
  if (timer !== undefined || sending) return
  timer = setTimeout(() => {
    timer = undefined
    void flushProductEvents(false)
  }, FLUSH_DELAY_MS)
}

/** Sends one batch; with `keepalive` the request outlives the page. */
export async function flushProductEvents(keepalive: boolean): Promise<void> {
  if (sending || queue.length === 0) return
  sending = true
  let taken = false
  try {
    const batch = takeBatch(queue)
    taken = true
    if (batch.events.length > 0) await send(batch, keepalive)
  } catch {
    if (!taken) queue.splice(0, BATCH_MAX_EVENTS)
  } finally {
    sending = false
    if (queue.length > 0) scheduleFlush()
  }
}

function installHideListener(): void {
  if (hideListenerInstalled || typeof window === 'undefined') return
  hideListenerInstalled = true
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') void flushProductEvents(true)
  })
  window.addEventListener('pagehide', () => void flushProductEvents(true))
}

/** Queues one event under the session token of its time; false when the queue is full. */
export function enqueueProductEvent(payload: ProductEvent, token: string): boolean {
  if (queue.length >= QUEUE_MAX_ENTRIES) return false
  queue.push({ payload, token })
  installHideListener()
  scheduleFlush()
  return true
}

export function pendingProductEvents(): readonly QueuedEvent[] {
  return queue
}

export function resetProductEventQueueForTests(): void {
  queue.length = 0
  sending = false
  if (timer !== undefined) clearTimeout(timer)
  timer = undefined
}
