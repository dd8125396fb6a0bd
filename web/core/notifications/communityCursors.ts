// Read cursors of the community's three kinds, per user, in browser storage.
import { localStore } from '@/core/storage/safeStorage'

export const COMMUNITY_KINDS = ['discussion', 'suggestion', 'messages'] as const
export type CommunityKind = (typeof COMMUNITY_KINDS)[number]
export type CommunityCursors = Partial<Record<CommunityKind, string>>

export const SEEN_KEY_PREFIX = 'bv-community-seen-v1:'

const CURSOR_RE = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/

/** Exactly YYYY-MM-DDTHH:MM:SS.mmmZ, and a real instant. */
export function isValidCursor(value: unknown): value is string {
  return typeof value === 'string' && CURSOR_RE.test(value) && !Number.isNaN(Date.parse(value))
}

export function seenKey(userId: number | string): string {
  return `${SEEN_KEY_PREFIX}${userId}`
}

export function loadCursors(userId: number | string): CommunityCursors {
  const cursors: CommunityCursors = {}
  const parsed = localStore.getJson(seenKey(userId))
  if (typeof parsed !== 'object' || parsed === null) return cursors
  for (const kind of COMMUNITY_KINDS) {
    const value = (parsed as Record<string, unknown>)[kind]
    if (isValidCursor(value)) cursors[kind] = value
  }
  return cursors
}

/** A refused write is ignored: the cursors are asked for again at the next load. */
export function storeCursors(userId: number | string, cursors: CommunityCursors): void {
  localStore.setJson(seenKey(userId), cursors)
}

/** A comparable text of a cursor set, to notice changes made while a request was out. */
export function cursorsKey(cursors: CommunityCursors): string {
  return COMMUNITY_KINDS.map((kind) => cursors[kind] ?? '').join('|')
}
