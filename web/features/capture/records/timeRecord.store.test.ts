// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { AxiosError, type AxiosResponse, type InternalAxiosRequestConfig } from 'axios'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { apiClient } from '@/core/api/apiClient'
import { answerWith, type SentRequest } from '@/core/api/fakeAdapter'
import type { ApiTimeRecord } from '@/core/api/services/recordsApi'
import { setToken } from '@/core/session/tokenStorage'
import { useAuthStore } from '@/core/stores/auth'
import { STALE_LOAD_TEXT, StaleRecordLoad, useTimeRecordStore, type NewStoreRecord } from './timeRecord.store'

interface HeldRequest extends Omit<SentRequest, 'headers' | 'timeout'> {
  answer: (status: number, data: unknown) => void
}

// A records service whose answers the test releases one by one.
function holdRequests(): HeldRequest[] {
  const held: HeldRequest[] = []
  apiClient.defaults.adapter = (config: InternalAxiosRequestConfig) =>
    new Promise((resolve, reject) => {
      held.push({
        method: (config.method ?? 'get').toUpperCase(),
        url: config.url ?? '',
        params: config.params,
        data: typeof config.data === 'string' ? JSON.parse(config.data) : config.data,
        answer: (status, data) => {
          const response = { status, statusText: '', data, headers: {}, config } as AxiosResponse
          if (status < 300) resolve(response)
          else reject(new AxiosError(`Request failed with status code ${status}`, 'ERR_BAD_REQUEST', config, null, response))
        },
      })
    })
  return held
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0))

let nextId = 1
function wire(startTime: string, minutes = 30, extra: Partial<ApiTimeRecord> = {}): ApiTimeRecord {
  const endTime = new Date(Date.parse(startTime) + minutes * 60_000).toISOString()
  return { id: nextId++, userId: 1, startTime, endTime, content: `r${startTime}`, createdAt: startTime, ...extra }
}
const page = (records: ApiTimeRecord[], pages = 1) => ({
  success: true,
  data: { records, pagination: { total: records.length, pages } },
})
const newRecord = (start_time: string, end_time: string, extra: Partial<NewStoreRecord> = {}): NewStoreRecord => ({
  start_time, end_time, content: '读书', tags: ['学习'], hierarchicalTags: [{ primary: '学习', full: '学习' }],
  original_text: '09:00-10:00 读书 #学习', images: [], rating: 0, todo_id: null, created_at: start_time, ...extra,
})

async function signIn(token: string, timezone = 'Asia/Shanghai') {
  const auth = useAuthStore()
  await setToken('auth_token', token)
  auth.token = token
  auth.user = { id: 1, email: 'a@x.test', nickname: 'A', settings: { timezone } }
  return auth
}

beforeEach(async () => {
  setActivePinia(createPinia())
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
  await signIn('tok-a')
})

describe('year cache', () => {
  it.each([
    ['Asia/Shanghai', '2024-12-31T16:00:00.000Z', '2025-12-31T15:59:59.999Z'],
    ['America/New_York', '2025-01-01T05:00:00.000Z', '2026-01-01T04:59:59.999Z'],
  ])('loads a whole year in %s by its bounds and then replaces only a reloaded month', async (zone, from, to) => {
    await signIn('tok-a', zone)
    const store = useTimeRecordStore()
    const march = wire('2025-03-10T12:00:00Z')
    const june = wire('2025-06-10T12:00:00Z')
    const sent = answerWith(apiClient, () => ({ status: 200, data: page([june, march]) }))

    expect(await store.fetchRecordsByDateRange('2025-01-01', '2025-12-31', 2025)).toHaveLength(2)
    expect(sent[0]!.params).toEqual({ startDate: from, endDate: to, limit: 500, page: 1 })
    expect(store.hasYearRecords(2025)).toBe(true)

    const marchAgain = wire('2025-03-20T12:00:00Z')
    answerWith(apiClient, () => ({ status: 200, data: page([marchAgain]) }))
    await store.fetchRecordsByDateRange('2025-03-01', '2025-03-31', 2025)
    expect(store.getYearRecords(2025).map((r) => r.id)).toEqual([june.id, marchAgain.id])
    expect(store.records.map((r) => r.id)).toEqual([june.id, marchAgain.id])
  })

  it('answers the held records of an uncached year, cut in the user zone', async () => {
    const store = useTimeRecordStore()
    // 2025-12-31 17:00 UTC is already 2026 in Shanghai.
    const lateNight = wire('2025-12-31T17:00:00Z')
    const midYear = wire('2025-07-01T00:00:00Z')
    answerWith(apiClient, () => ({ status: 200, data: page([lateNight, midYear]) }))
    await store.fetchRecords()
    expect(store.hasYearRecords(2025)).toBe(false)
    expect(store.getYearRecords(2025).map((r) => r.id)).toEqual([midYear.id])
    expect(store.getYearRecords(2026).map((r) => r.id)).toEqual([lateNight.id])
  })
})

describe('stale answers', () => {
  it('drops a year load that a save overtook and keeps the earlier cache', async () => {
    const store = useTimeRecordStore()
    const first = wire('2025-05-01T01:00:00Z')
    answerWith(apiClient, () => ({ status: 200, data: page([first]) }))
    await store.fetchRecordsByDateRange('2025-01-01', '2025-12-31', 2025)

    const held = holdRequests()
    const reload = store.fetchRecordsByDateRange('2025-01-01', '2025-12-31', 2025)
    await settle()
    const save = store.saveRecords([newRecord('2025-05-02T01:00:00Z', '2025-05-02T02:00:00Z')])
    await settle()
    held[1]!.answer(201, { success: true, data: { records: [wire('2025-05-02T01:00:00Z', 60)] } })
    await save
    held[0]!.answer(200, page([wire('2025-05-03T01:00:00Z')]))

    expect(await reload).toBeNull()
    expect(store.getYearRecords(2025).map((r) => r.id)).toEqual([first.id])
    expect(store.error).toBeNull()
  })

  it.each([
    ['the account', () => signIn('tok-b')],
    ['the zone', async () => { useAuthStore().user!.settings!.timezone = 'Asia/Tokyo' }],
  ])('drops a range answer that arrives after %s changed', async (_what, change) => {
    const store = useTimeRecordStore()
    const held = holdRequests()
    const load = store.loadRecordsInRange('2025-01-01', '2025-01-31')
    await settle()
    await change()
    held[0]!.answer(200, page([wire('2025-01-05T01:00:00Z')]))
    await expect(load).rejects.toThrow(STALE_LOAD_TEXT)
    expect(store.records).toEqual([])
  })

  it('asks no further page once the key changed mid-load', async () => {
    const store = useTimeRecordStore()
    const held = holdRequests()
    const load = store.loadRecordsInRange('2025-01-01', '2025-12-31')
    await settle()
    store.invalidateRecordLoads()
    held[0]!.answer(200, page([wire('2025-01-05T01:00:00Z')], 3))
    await expect(load).rejects.toBeInstanceOf(StaleRecordLoad)
    expect(held).toHaveLength(1)
  })

  it('never lets an older paged answer overwrite a newer one', async () => {
    const store = useTimeRecordStore()
    const held = holdRequests()
    const older = store.fetchRecordsByDateRangePaginated('2025-01-01', '2025-01-31')
    const newer = store.fetchRecordsByDateRangePaginated('2025-02-01', '2025-02-28')
    await settle()
    const february = wire('2025-02-03T01:00:00Z')
    held[1]!.answer(200, page([february], 2))
    await expect(newer).resolves.toMatchObject({ hasMore: true, totalPages: 2, currentPage: 1 })
    held[0]!.answer(200, page([wire('2025-01-03T01:00:00Z')]))
    await expect(older).rejects.toBeInstanceOf(StaleRecordLoad)
    expect(store.records.map((r) => r.id)).toEqual([february.id])
  })
})

describe('loading all records', () => {
  it('fails the whole load when a later page fails, instead of leaving its records out', async () => {
    const store = useTimeRecordStore()
    answerWith(apiClient, (req) => {
      const n = (req.params as { page: number }).page
      return n === 2 ? { status: 200, data: { success: false, error: '第2页出错' } } : { status: 200, data: page([wire(`2025-01-0${n}T01:00:00Z`)], 3) }
    })
    await store.fetchRecords()
    expect(store.records).toEqual([])
    expect(store.error).toBe('第2页出错')
  })

  it('joins every page newest first and counts the total', async () => {
    const store = useTimeRecordStore()
    const sent = answerWith(apiClient, (req) => {
      const n = (req.params as { page: number }).page
      return { status: 200, data: { success: true, data: { records: [wire(`2025-01-0${4 - n}T01:00:00Z`)], pagination: { total: 3, pages: 3 } } } }
    })
    await store.fetchRecords()
    expect(sent.map((s) => s.params)).toEqual([1, 2, 3].map((n) => ({ limit: 100, page: n })))
    expect(store.records.map((r) => r.start_time)).toEqual(['2025-01-03T01:00:00Z', '2025-01-02T01:00:00Z', '2025-01-01T01:00:00Z'])
    expect(store.totalCount).toBe(3)
  })
})

describe('saving a batch', () => {
  it('puts saved records in front, sorts the first 100 and keeps the rest in their order', async () => {
    const store = useTimeRecordStore()
    const held = Array.from({ length: 150 }, (_, i) => wire(new Date(Date.UTC(2025, 0, 1) + (200 - i) * 3_600_000).toISOString()))
    answerWith(apiClient, () => ({ status: 200, data: page(held) }))
    await store.fetchRecordsByDateRangePaginated('2025-01-01', '2025-12-31')
    const tail = store.records.slice(98).map((r) => r.id)
    const count = store.totalCount

    const saved = [wire('2024-12-01T00:00:00Z'), wire('2026-01-01T00:00:00Z')]
    const sent = answerWith(apiClient, () => ({ status: 201, data: { success: true, data: { records: saved } } }))
    const result = await store.saveRecords([newRecord('x', 'y'), newRecord('x', 'y', { capture_location: null })])

    expect(sent[0]).toMatchObject({ method: 'POST', url: '/records/batch' })
    expect(sent[0]!.data).toEqual([
      expect.objectContaining({ startTime: 'x', endTime: 'y', content: '读书', tags: ['学习'], todoId: null, rating: 0, captureLocation: null }),
      expect.objectContaining({ captureLocation: null }),
    ])
    expect((sent[0]!.data as object[])[0]).not.toHaveProperty('importSource')
    expect(result.map((r) => r.id)).toEqual([saved[1]!.id, saved[0]!.id])
    expect(store.records[0]!.id).toBe(saved[1]!.id)
    // The older saved record sorts to the end of the head, ahead of the untouched tail.
    expect(store.records[99]!.id).toBe(saved[0]!.id)
    expect(store.records.slice(100).map((r) => r.id)).toEqual(tail)
    expect(store.totalCount).toBe(count + 2)
  })

  it.each([
    ['a list under records', (r: ApiTimeRecord) => ({ records: [r] })],
    ['the list itself', (r: ApiTimeRecord) => [r]],
    ['a single object', (r: ApiTimeRecord) => r],
  ])('reads the created records from %s', async (_shape, shape) => {
    const store = useTimeRecordStore()
    const created = wire('2025-02-01T01:00:00Z')
    answerWith(apiClient, () => ({ status: 201, data: { success: true, data: shape(created) } }))
    expect((await store.saveRecords([newRecord('a', 'b')])).map((r) => r.id)).toEqual([created.id])
  })

  it('passes a 409 on with its status and body and shows the service text', async () => {
    const store = useTimeRecordStore()
    const body = { success: false, message: '该时间段与已有记录重叠，请调整时间' }
    answerWith(apiClient, () => ({ status: 409, data: body }))
    const failure = await store.saveRecords([newRecord('a', 'b')]).catch((e: unknown) => e)
    expect(failure).toMatchObject({ response: { status: 409, data: body } })
    expect(store.error).toBe(body.message)
    expect(store.records).toEqual([])
  })

  it('fails an answer without success with its error, else the fixed text', async () => {
    const store = useTimeRecordStore()
    answerWith(apiClient, () => ({ status: 200, data: { success: false } }))
    await expect(store.saveRecords([newRecord('a', 'b')])).rejects.toThrow('保存记录失败')
    const generation = store.loadGeneration
    answerWith(apiClient, () => ({ status: 200, data: { success: false, error: '配额已满' } }))
    await expect(store.saveRecords([newRecord('a', 'b')])).rejects.toThrow('配额已满')
    expect(store.loadGeneration).toBe(generation)
  })
})

describe('changing and deleting', () => {
  it('sends only filled texts and lists, replaces the record and advances the generation', async () => {
    const store = useTimeRecordStore()
    const record = wire('2025-02-01T01:00:00Z')
    answerWith(apiClient, () => ({ status: 200, data: page([record]) }))
    await store.fetchRecords()
    const generation = store.loadGeneration

    const sent = answerWith(apiClient, () => ({ status: 200, data: { success: true, data: { record: { ...record, rating: 4 } } } }))
    await store.updateRecord(record.id, { content: '', tags: [], rating: 4, todo_id: null })
    expect(sent[0]).toMatchObject({ method: 'PUT', url: `/records/${record.id}`, data: { rating: 4, todoId: null } })
    expect(sent[0]!.data).not.toHaveProperty('content')
    expect(store.records[0]!.rating).toBe(4)
    expect(store.loadGeneration).toBe(generation + 1)
  })

  it('keeps the record when the update answers 409, and drops it after a delete', async () => {
    const store = useTimeRecordStore()
    const record = wire('2025-02-01T01:00:00Z')
    answerWith(apiClient, () => ({ status: 200, data: page([record]) }))
    await store.fetchRecords()

    answerWith(apiClient, () => ({ status: 409, data: { success: false, error: '重叠' } }))
    await expect(store.updateRecord(record.id, { start_time: '2025-02-01T00:30:00Z' })).rejects.toMatchObject({ response: { status: 409 } })
    expect(store.records[0]!.start_time).toBe(record.startTime)

    answerWith(apiClient, () => ({ status: 200, data: { success: true, data: { id: record.id } } }))
    await store.deleteRecord(record.id)
    expect(store.records).toEqual([])
  })
})
