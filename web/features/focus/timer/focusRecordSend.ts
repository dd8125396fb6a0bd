// The requests behind focus records: sending one, reloading the day it lands on, and asking for the
// kept records to be sent again.
import { requireSuccess } from '@/core/api/apiError'
import { recordsApi } from '@/core/api/services/recordsApi'
import { authStorage } from '@/core/session/authStorage'
import { useTimeRecordStore } from '@/features/capture/records/timeRecord.store'
import type { FocusRecordBody } from './focusRecord'

/** The account of the shared session now; another window may have switched since this page loaded. */
export function signedInAccountNow(): number | null {
  const { token, user } = authStorage.getAuthInfo()
  return token && user ? user.id : null
}

export async function sendFocusRecord(body: FocusRecordBody): Promise<void> {
  requireSuccess(await recordsApi.createRecord({ ...body }), '保存失败')
}

export async function reloadDayRecords(): Promise<void> {
  try {
    await useTimeRecordStore().fetchTodayRecords()
  } catch {
    // the record is stored; the day shows it on its next load
  }
}

let flushRequest: (() => void) | null = null

/** Set by the resender while it runs. */
export function onFocusPendingFlushRequest(handler: (() => void) | null): void {
  flushRequest = handler
}

export function requestFocusPendingFlush(): void {
  flushRequest?.()
}
