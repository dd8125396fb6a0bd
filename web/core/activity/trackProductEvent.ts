import { getToken } from '@/core/session/tokenStorage'
import { sessionStore } from '@/core/storage/safeStorage'
import { AUTH_TOKEN } from '@/core/session/sessionKeys'
import { attributionOf, readFirstTouch } from './firstTouch'
import { enqueueProductEvent, type ProductEvent } from './productEventQueue'
import { isSharedReviewPath } from './sharedReviewPath'
import { newUuid, sessionId, visitorId } from './visitorIds'

export interface TrackOptions {
  oncePerSession?: boolean
  /** Drop the same event queued less than this long ago in this page. */
  dedupeMs?: number
  pagePath?: string
}

export const DEFAULT_DEDUPE_MS = 2000
export const SESSION_FALLBACK_WINDOW_MS = 30 * 60 * 1000
export const SEEN_MARKER_PREFIX = 'bv_commercial_seen:'

const lastQueued = new Map<string, number>()

function queuedWithin(key: string, windowMs: number): boolean {
  const now = Date.now()
  const last = lastQueued.get(key)
  if (last !== undefined && now - last < windowMs) return true
  lastQueued.set(key, now)
  return false
}

/** True when this tab already reported the key; marks it otherwise. Undefined when session storage fails. */
function seenThisSession(key: string): boolean | undefined {
  const marker = `${SEEN_MARKER_PREFIX}${key}`
  if (sessionStore.get(marker) !== null) return true
  return sessionStore.set(marker, '1') ? false : undefined
}

export function trackProductEvent(name: string, properties: Record<string, unknown> = {}, options: TrackOptions = {}): void {
  try {
    const currentPath = window.location.pathname
    const pagePath = options.pagePath ?? currentPath
    if (isSharedReviewPath(pagePath) || isSharedReviewPath(currentPath)) return

    const key = `${name}:${pagePath}:${JSON.stringify(properties)}`
    if (options.oncePerSession) {
      const seen = seenThisSession(key)
      if (seen === true) return
      if (seen === undefined && queuedWithin(key, SESSION_FALLBACK_WINDOW_MS)) return
    } else if (queuedWithin(key, options.dedupeMs ?? DEFAULT_DEDUPE_MS)) {
      return
    }

    const event: ProductEvent = {
      eventId: newUuid(),
      eventName: name,
      visitorId: visitorId(),
      sessionId: sessionId(),
      context: { pagePath, ...attributionOf(readFirstTouch()) },
      properties,
    }
    enqueueProductEvent(event, getToken(AUTH_TOKEN) ?? '')
  } catch {
    // usage events never reach the user
  }
}

export function resetProductEventTrackingForTests(): void {
  lastQueued.clear()
}
