// Where the wake check-in keeps its record and its sync queue: per user, in this browser only.
import type { SafeStorage } from '@/core/storage/safeStorage'
import { readWakeRecord, type WakeMeaning, type WakeRecord } from './wakeRecord'

export const wakeRecordKey = (userId: number) => `bv-wake-preview-v1-${userId}`
export const checkinQueueKey = (userId: number) => `bv-checkin-pending-v1:${userId}`

export const QUEUE_MAX = 10_000
const ZONE_MAX = 80

export interface QueuedCheckin {
  day: string
  timezone: string
  meaning: WakeMeaning
}

export function loadWakeRecord(storage: SafeStorage, userId: number): WakeRecord | 'storage' {
  const text = storage.get(wakeRecordKey(userId))
  if (text === null) return readWakeRecord(null)
  try {
    return readWakeRecord(JSON.parse(text))
  } catch {
    return 'storage'
  }
}

export function saveWakeRecord(storage: SafeStorage, userId: number, record: WakeRecord): boolean {
  return storage.setJson(wakeRecordKey(userId), record)
}

function isQueued(value: unknown): value is QueuedCheckin {
  if (typeof value !== 'object' || value === null) return false
  const q = value as Record<string, unknown>
  return typeof q.day === 'string' && typeof q.timezone === 'string' && q.timezone.length <= ZONE_MAX
    && (q.meaning === 'wake' || q.meaning === 'checkin')
}

export function loadQueue(storage: SafeStorage, userId: number): QueuedCheckin[] {
  const held = storage.getJson(checkinQueueKey(userId))
  return Array.isArray(held) ? held.filter(isQueued).slice(0, QUEUE_MAX) : []
}

export function saveQueue(storage: SafeStorage, userId: number, queue: readonly QueuedCheckin[]): boolean {
  return storage.setJson(checkinQueueKey(userId), queue.slice(-QUEUE_MAX))
}

/** Puts a day into the queue, replacing that day's earlier entry. */
export function enqueueCheckin(queue: readonly QueuedCheckin[], entry: QueuedCheckin): QueuedCheckin[] {
  return [...queue.filter((q) => q.day !== entry.day), entry]
}
