// Where a new record was made. Capture itself arrives with the location feature; until then the
// setting is honoured and no snapshot is taken.
import type { LocationCaptureSetting } from '@/core/session/user'

export interface LocationSnapshot {
  latitude: number
  longitude: number
  accuracy: number | null
  label?: string
  source: 'browser'
  capturedAt: string
}

/** The snapshot to attach to new records, or null; never fails. */
export async function locationForNewRecords(
  setting: LocationCaptureSetting | undefined,
  _userId: number | undefined,
): Promise<LocationSnapshot | null> {
  if (setting?.enabled !== true) return null
  return null
}
