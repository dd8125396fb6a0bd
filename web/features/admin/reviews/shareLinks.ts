// The console's list of read-only links, loaded newest first in batches and merged by id.

export const LINK_BATCH = 50

export interface ShareLink {
  id: number | string
  snapshotId: number
  days: number
  expiresAt: string
  /** Empty while the link is valid. */
  revokedAt: string
}

function isLink(value: unknown): value is ShareLink {
  const v = value as Partial<ShareLink> | null
  return !!v && (typeof v.id === 'number' || typeof v.id === 'string') && v.id !== ''
}

/** The entries of a batch that carry an id; anything else in the list is skipped. */
export function linksOf(data: unknown): ShareLink[] {
  return Array.isArray(data) ? data.filter(isLink) : []
}

/** Appends a batch to the list; an id already listed keeps its first entry. */
export function mergeLinks(kept: readonly ShareLink[], batch: readonly ShareLink[]): ShareLink[] {
  const seen = new Set(kept.map(l => String(l.id)))
  const merged = [...kept]
  for (const link of batch) {
    if (seen.has(String(link.id))) continue
    seen.add(String(link.id))
    merged.push(link)
  }
  return merged
}

/** A full batch may have older links behind it. */
export function mayHaveMore(batch: readonly unknown[]): boolean {
  return batch.length === LINK_BATCH
}
