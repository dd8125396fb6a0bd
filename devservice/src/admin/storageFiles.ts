// The uploaded files as the console's storage tab sees them: who uses how much, and which files no
// stored data points at. A file younger than a day is never an orphan: it may belong to a form the
// user has not saved yet (a feedback draft, a review being written).
import type { State, StoredUpload } from '../state'
import { formatBytes } from './byteSize'

export const ORPHAN_MIN_AGE_MS = 24 * 3600_000
const UPLOADS_ROOT = '/uploads/'

export interface OrphanFile {
  path: string
  relativePath: string
  size: number
  sizeFormatted: string
  lastModified: string
}

export interface UserStorage {
  usedBytes: number
  imageCount: number
}

/** Everything stored that may name an upload's path, as one text to search. */
function referenceText(state: State): string {
  const parts: unknown[] = [
    [...state.users.values()].map(u => u.avatar),
    [...state.records.values()].map(r => [r.images, r.content]),
    [...state.dailyReviews.values()].map(r => r.content),
    [...state.feedbacks.values()],
    [...state.feedbackMessages.values()],
    [...state.communityPosts.values()],
    [...state.communityComments.values()],
    [...state.weeklyJournals.values()],
    [...state.todos.values()].map(t => t.description),
  ]
  return JSON.stringify(parts)
}

function oldEnough(file: StoredUpload, now: number): boolean {
  const at = file.uploadedAt ? Date.parse(file.uploadedAt) : NaN
  return Number.isFinite(at) && now - at >= ORPHAN_MIN_AGE_MS
}

/** The files a clean would delete: unreferenced and at least a day old, oldest first. */
export function orphanFiles(state: State): OrphanFile[] {
  const text = referenceText(state)
  const now = state.now()
  const found: OrphanFile[] = []
  for (const [path, file] of state.uploads) {
    if (!oldEnough(file, now) || text.includes(path)) continue
    found.push({
      path,
      relativePath: path.startsWith(UPLOADS_ROOT) ? path.slice(UPLOADS_ROOT.length) : path,
      size: file.bytes.length,
      sizeFormatted: formatBytes(file.bytes.length),
      lastModified: file.uploadedAt!,
    })
  }
  return found.sort((a, b) => a.lastModified.localeCompare(b.lastModified))
}

export interface Reclaimed {
  deletedFiles: number
  reclaimedBytes: number
  reclaimedSize: string
}

function reclaim(state: State, paths: string[]): Reclaimed {
  let bytes = 0
  for (const path of paths) {
    bytes += state.uploads.get(path)?.bytes.length ?? 0
    state.uploads.delete(path)
  }
  return { deletedFiles: paths.length, reclaimedBytes: bytes, reclaimedSize: formatBytes(bytes) }
}

export function cleanOrphanFiles(state: State): Reclaimed {
  return reclaim(state, orphanFiles(state).map(f => f.path))
}

/** Deletes every upload of the account; an avatar that was one of them goes back to the default. */
export function cleanUserFiles(state: State, userId: number): Reclaimed {
  const paths = [...state.uploads].filter(([, f]) => f.userId === userId).map(([path]) => path)
  const user = state.users.get(userId)
  if (user && paths.includes(user.avatar)) user.avatar = 'default'
  return reclaim(state, paths)
}

export function storageByUser(state: State): Map<number, UserStorage> {
  const by = new Map<number, UserStorage>()
  for (const file of state.uploads.values()) {
    const held = by.get(file.userId) ?? { usedBytes: 0, imageCount: 0 }
    held.usedBytes += file.bytes.length
    if (file.type.startsWith('image/')) held.imageCount += 1
    by.set(file.userId, held)
  }
  return by
}

/** Files and sizes per directory under the uploads root, e.g. `images`. */
export function byDirectory(state: State): Record<string, { files: number; size: number; sizeFormatted: string }> {
  const dirs: Record<string, { files: number; size: number; sizeFormatted: string }> = {}
  for (const [path, file] of state.uploads) {
    const rest = path.startsWith(UPLOADS_ROOT) ? path.slice(UPLOADS_ROOT.length) : path
    const name = rest.includes('/') ? rest.slice(0, rest.indexOf('/')) : '.'
    const dir = (dirs[name] ??= { files: 0, size: 0, sizeFormatted: '' })
    dir.files += 1
    dir.size += file.bytes.length
  }
  for (const dir of Object.values(dirs)) dir.sizeFormatted = formatBytes(dir.size)
  return dirs
}
