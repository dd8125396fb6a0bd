// The older per-todo stopwatch kept its segments under `activeTimer`; they still show as worked time.
import type { TimeSegment } from '../todoTypes'

const KEY = 'activeTimer'

export interface LegacyStopwatch {
  todoId: number
  segments: TimeSegment[]
}

const isSegment = (s: unknown): s is TimeSegment =>
  typeof (s as TimeSegment)?.start === 'string' && typeof (s as TimeSegment)?.end === 'string'

/** The stored stopwatch, or null; an unreadable value is removed. */
export function readLegacyStopwatch(storage: Storage = localStorage): LegacyStopwatch | null {
  let raw: string | null
  try {
    raw = storage.getItem(KEY)
  } catch {
    return null
  }
  if (!raw) return null
  try {
    const value = JSON.parse(raw) as { todoId?: unknown; segments?: unknown; state?: unknown }
    if (!Number.isInteger(value.todoId) || !Array.isArray(value.segments) || !['running', 'paused'].includes(value.state as string)) {
      throw new Error('bad shape')
    }
    return { todoId: value.todoId as number, segments: value.segments.filter(isSegment) }
  } catch (e) {
    console.error('恢复计时器失败:', e instanceof Error ? e.message : String(e))
    try {
      storage.removeItem(KEY)
    } catch {
      // nothing more to do
    }
    return null
  }
}
