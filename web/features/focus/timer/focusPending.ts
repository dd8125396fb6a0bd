// Focus records the service has not taken yet, under `bv_focus_pending`. Every change re-reads the list
// and edits one entry by id, so a change from another window in between is never written over.
import { localStore } from '@/core/storage/safeStorage'
import type { FocusRecordBody } from './focusRecord'

export const PENDING_KEY = 'bv_focus_pending'

export interface PendingFocusRecord {
  id: string
  /** The account whose record it is; an entry without one is never sent. */
  accountId?: number
  content: string
  startTime: string
  endTime: string
  tags: string[]
  todoId: number | null
  importSource: 'focus_timer'
  addedHours: number
}

const isEntry = (v: unknown): v is PendingFocusRecord =>
  typeof v === 'object' && v !== null && typeof (v as PendingFocusRecord).id === 'string'

/** Every element as stored; elements this version cannot read are kept as they are. */
function readRaw(): unknown[] {
  const list = localStore.getJson(PENDING_KEY)
  return Array.isArray(list) ? list : []
}

export function readPending(): PendingFocusRecord[] {
  return readRaw().filter(isEntry)
}

export function pendingEntry(body: FocusRecordBody, accountId: number | null, addedHours: number): PendingFocusRecord {
  return {
    id: crypto.randomUUID(),
    ...(accountId !== null ? { accountId } : {}),
    content: body.content,
    startTime: body.startTime,
    endTime: body.endTime,
    tags: body.tags,
    todoId: body.todoId ?? null,
    importSource: 'focus_timer',
    addedHours,
  }
}

/** False when the browser refused the write. */
export function appendPending(entry: PendingFocusRecord): boolean {
  return localStore.setJson(PENDING_KEY, [...readRaw(), entry])
}

export function removePending(id: string): void {
  const list = readRaw()
  const kept = list.filter((e) => !isEntry(e) || e.id !== id)
  if (kept.length !== list.length) localStore.setJson(PENDING_KEY, kept)
}

export const hasPendingFor = (accountId: number) => readPending().some((e) => e.accountId === accountId)
