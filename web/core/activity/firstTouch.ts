// First-touch attribution: where the visit that brought this browser came from, kept for 90 days.
import { localStore } from '@/core/storage/safeStorage'

export const FIRST_TOUCH_KEY = 'bv_commercial_first_touch'
export const FIRST_TOUCH_MAX_AGE_MS = 2160 * 3600 * 1000

export interface Attribution {
  referrer?: string
  utmSource?: string
  utmMedium?: string
  utmCampaign?: string
  utmContent?: string
  utmTerm?: string
}

export interface FirstTouch extends Attribution {
  capturedAt: number
}

const UTM_KEYS: readonly [keyof Attribution, string][] = [
  ['utmSource', 'utm_source'],
  ['utmMedium', 'utm_medium'],
  ['utmCampaign', 'utm_campaign'],
  ['utmContent', 'utm_content'],
  ['utmTerm', 'utm_term'],
]

function referrerOrigin(referrer: string): string | undefined {
  if (!referrer) return undefined
  try {
    const origin = new URL(referrer).origin
    return origin === 'null' ? undefined : origin
  } catch {
    return undefined
  }
}

export function captureFirstTouch(search: string, referrer: string, now: number): FirstTouch {
  const touch: FirstTouch = { capturedAt: now }
  const origin = referrerOrigin(referrer)
  if (origin) touch.referrer = origin
  const query = new URLSearchParams(search)
  for (const [field, param] of UTM_KEYS) {
    const value = query.get(param)
    if (value) touch[field] = value
  }
  return touch
}

function parseStored(text: string | null, now: number): FirstTouch | undefined {
  if (!text) return undefined
  try {
    const value: unknown = JSON.parse(text)
    if (typeof value !== 'object' || value === null) return undefined
    const capturedAt = (value as FirstTouch).capturedAt
    if (typeof capturedAt !== 'number' || !Number.isFinite(capturedAt)) return undefined
    if (now - capturedAt > FIRST_TOUCH_MAX_AGE_MS) return undefined
    return value as FirstTouch
  } catch {
    return undefined
  }
}

/** The stored first touch while it is valid; otherwise one captured from the current page and stored. */
export function readFirstTouch(now = Date.now()): FirstTouch {
  const valid = parseStored(localStore.get(FIRST_TOUCH_KEY), now)
  if (valid) return valid
  const touch = captureFirstTouch(window.location.search, document.referrer, now)
  // Refused by the browser, the touch is kept for this event only.
  localStore.setJson(FIRST_TOUCH_KEY, touch)
  return touch
}

export function attributionOf(touch: FirstTouch): Attribution {
  const out: Attribution = {}
  for (const field of ['referrer', ...UTM_KEYS.map(([f]) => f)] as (keyof Attribution)[]) {
    const value = touch[field]
    if (typeof value === 'string' && value) out[field] = value
  }
  return out
}
