// Read-only links to one stored review. The token is handed out once and kept only as a digest;
// a link lasts 24 hours unless revoked first.
import { digest, newToken } from '../secrets'

export const SHARE_MS = 24 * 3600_000
export const SHARE_BATCH = 50
const TOKEN_FORM = /^[A-Za-z0-9_-]{43}$/

export interface StoredShare {
  id: number
  snapshotId: number
  snapshotDate: string
  days: number
  tokenDigest: string
  createdBy: number
  createdAt: string
  expiresAt: string
  revokedAt: string | null
}

export interface ShareStateView {
  now(): number
  reviewShares: Map<number, StoredShare>
}

export function createShare(state: ShareStateView, input: Pick<StoredShare, 'snapshotId' | 'snapshotDate' | 'days' | 'createdBy'>): { share: StoredShare; token: string } {
  const token = newToken()
  const id = Math.max(0, ...state.reviewShares.keys()) + 1
  const now = state.now()
  const share: StoredShare = {
    ...input, id, tokenDigest: digest(token),
    createdAt: new Date(now).toISOString(), expiresAt: new Date(now + SHARE_MS).toISOString(), revokedAt: null,
  }
  state.reviewShares.set(id, share)
  return { share, token }
}

/** Newest first, at most one batch, older than `beforeId` when given. */
export function listShares(state: ShareStateView, beforeId?: number): StoredShare[] {
  return [...state.reviewShares.values()]
    .filter(s => beforeId === undefined || s.id < beforeId)
    .sort((a, b) => b.id - a.id)
    .slice(0, SHARE_BATCH)
}

/** The share a token opens; unknown, revoked and expired tokens all give nothing. */
export function shareByToken(state: ShareStateView, token: unknown): StoredShare | undefined {
  if (typeof token !== 'string' || !TOKEN_FORM.test(token)) return undefined
  const wanted = digest(token)
  for (const share of state.reviewShares.values()) {
    if (share.tokenDigest !== wanted) continue
    return share.revokedAt === null && Date.parse(share.expiresAt) > state.now() ? share : undefined
  }
  return undefined
}

export function shareRecord({ id, snapshotId, days, expiresAt, revokedAt }: StoredShare) {
  return { id, snapshotId, days, expiresAt, revokedAt: revokedAt ?? '' }
}
