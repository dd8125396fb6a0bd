// What the user typed into the quick input, kept until the service has taken the records: a failed
// save or a reload in the middle of one loses nothing. One draft per account and per window (tab),
// in the window's own session storage, so a save in one tab never deletes another tab's draft.
import { localStore, sessionStore, type SafeStorage } from '@/core/storage/safeStorage'

export interface HomeDraft {
  text: string
  rating: number
  /** The day ("YYYY-MM-DD") the text was typed for. */
  day: string | null
}

const DAY_RE = /^\d{4}-\d{2}-\d{2}$/
const keyFor = (userId: number | string) => `bv-home-draft-v2-${userId}`
// Older versions kept one draft per account for all windows.
const sharedKeyFor = (userId: number | string) => `bv-home-draft-v1-${userId}`

function draftOf(value: unknown): HomeDraft | null {
  const v = value as Partial<HomeDraft> | null
  if (!v || typeof v !== 'object' || typeof v.text !== 'string' || !v.text.trim()) return null
  const rating = Number.isInteger(v.rating) && v.rating! >= 0 && v.rating! <= 5 ? v.rating! : 0
  const day = typeof v.day === 'string' && DAY_RE.test(v.day) ? v.day : null
  return { text: v.text, rating, day }
}

/** This window's draft; a draft an older version kept for all windows is taken over by the first to ask. */
export function readHomeDraft(userId: number | string, tab: SafeStorage = sessionStore, shared: SafeStorage = localStore): HomeDraft | null {
  const own = draftOf(tab.getJson(keyFor(userId)))
  if (own) return own
  const older = draftOf(shared.getJson(sharedKeyFor(userId)))
  shared.remove(sharedKeyFor(userId))
  if (older) tab.setJson(keyFor(userId), older)
  return older
}

/** Keeps the draft; an empty text removes it. Storage refused: the text still lives in the page. */
export function writeHomeDraft(userId: number | string, draft: HomeDraft, tab: SafeStorage = sessionStore): void {
  if (draft.text.trim()) tab.setJson(keyFor(userId), draft)
  else tab.remove(keyFor(userId))
}

export function clearHomeDraft(userId: number | string, tab: SafeStorage = sessionStore): void {
  tab.remove(keyFor(userId))
}
