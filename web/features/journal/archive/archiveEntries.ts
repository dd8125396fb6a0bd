// The archive list: one entry per date, newest first; a full review wins over a summary of the same day.
import type { LocationSnapshot } from '@/features/capture/location/locationSnapshot'
import type { DailyReview, DailyReviewSummary } from '../dailyReviewsApi'

export interface ArchiveEntry {
  date: string
  /** Empty for entries known only by summary, until opened. */
  content: string
  plainContent: string
  wordCount: number
  createdAt?: string
  updatedAt?: string
  firstImage: string
  captureLocation?: LocationSnapshot | null
}

const FIRST_IMG = /<img\b[^>]*?\bsrc\s*=\s*["']([^"']+)["']/i

export function entryFromReview(r: DailyReview): ArchiveEntry {
  return {
    date: r.date,
    content: r.content ?? '',
    plainContent: r.plainContent ?? '',
    wordCount: r.wordCount ?? 0,
    createdAt: r.createdAt ?? r.created_at,
    updatedAt: r.updatedAt ?? r.updated_at,
    firstImage: FIRST_IMG.exec(r.content ?? '')?.[1] ?? '',
    captureLocation: r.captureLocation ?? null,
  }
}

export function entryFromSummary(s: DailyReviewSummary): ArchiveEntry {
  return {
    date: s.date, content: '', plainContent: s.excerpt ?? '', wordCount: s.wordCount ?? 0,
    createdAt: s.createdAt, updatedAt: s.updatedAt, firstImage: s.firstImage ?? '', captureLocation: null,
  }
}

/** Merges entries into the list: the first of a date stays unless it has no content and the newer one has. */
export function mergeEntries(list: readonly ArchiveEntry[], added: readonly ArchiveEntry[]): ArchiveEntry[] {
  const byDate = new Map<string, ArchiveEntry>()
  for (const e of [...list, ...added]) {
    const held = byDate.get(e.date)
    if (!held || (!held.content && e.content)) byDate.set(e.date, e)
  }
  return [...byDate.values()].sort((a, b) => b.date.localeCompare(a.date))
}

/** Replaces a date's entry with a freshly saved or loaded review (it always wins). */
export function putEntry(list: readonly ArchiveEntry[], entry: ArchiveEntry): ArchiveEntry[] {
  return [entry, ...list.filter((e) => e.date !== entry.date)].sort((a, b) => b.date.localeCompare(a.date))
}
