// The record endpoints the time-record store uses, over the core records service.
import type { ApiEnvelope } from '@/core/api/apiEnvelope'
import { recordsApi, type ApiTimeRecord, type RecordsPage } from '@/core/api/services/recordsApi'
import type { RecordsPageQuery } from '@/core/records/rangeLoader'
import type { RecordBody } from './recordWire'

export interface ListQuery {
  startDate?: string
  endDate?: string
  limit: number
  page: number
}

/** The created records of a batch answer: `data.records`, or `data` itself (one object counts as a list). */
export function createdRecords(data: unknown): ApiTimeRecord[] {
  const inner = (data as { records?: unknown } | null)?.records ?? data
  if (Array.isArray(inner)) return inner as ApiTimeRecord[]
  return inner && typeof inner === 'object' ? [inner as ApiTimeRecord] : []
}

export const recordStoreApi = {
  page: (query: RecordsPageQuery | ListQuery): Promise<ApiEnvelope<RecordsPage>> => recordsApi.getRecords({ ...query }),
  createBatch: (bodies: RecordBody[]): Promise<ApiEnvelope> => recordsApi.createRecords(bodies as unknown as RecordBody),
  update: (id: number, body: RecordBody): Promise<ApiEnvelope<{ record?: ApiTimeRecord }>> =>
    recordsApi.updateRecord(id, body) as Promise<ApiEnvelope<{ record?: ApiTimeRecord }>>,
  remove: (id: number): Promise<ApiEnvelope> => recordsApi.deleteRecord(id),
}
