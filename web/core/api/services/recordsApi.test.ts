import { afterEach, describe, expect, it, vi } from 'vitest'
import { apiClient } from '../apiClient'
import { answerWith } from '../fakeAdapter'
import { recordsApi } from './recordsApi'
import { setUserZoneSource } from '@/core/time/userTimezone'

afterEach(() => {
  setUserZoneSource(null)
  vi.useRealTimers()
})

describe('records linked to todos', () => {
  it('maps the records of a todo and fills missing lists', async () => {
    const sent = answerWith(apiClient, () => ({
      status: 200,
      data: { success: true, data: { records: [{ id: 1, startTime: 's', endTime: 'e', content: 'c', todoId: 9, extra: 'x' }] } },
    }))
    const records = await recordsApi.getRecordsByTodoId(9)
    expect(sent[0]).toMatchObject({ url: '/records/search', params: { todoId: 9, limit: 500 } })
    expect(records).toEqual([expect.objectContaining({ id: 1, tags: [], hierarchicalTags: [], images: [], todoId: 9 })])
    expect(records[0]).not.toHaveProperty('extra')
  })

  it('counts records per todo and ignores records without one', async () => {
    answerWith(apiClient, () => ({
      status: 200,
      data: { success: true, data: { records: [{ todoId: 3 }, { todoId: 3 }, { todoId: 4 }, { todoId: null }, { todoId: '' }] } },
    }))
    await expect(recordsApi.getLinkedRecordCounts()).resolves.toEqual({ 3: 2, 4: 1 })
  })

  it.each([
    ['the service is down', 'network-error' as const],
    ['the service refuses', { status: 500, data: { success: false } }],
    ['the answer is not a success', { status: 200, data: { success: false } }],
  ])('gives no counts when %s', async (_name, answer) => {
    answerWith(apiClient, () => answer)
    await expect(recordsApi.getLinkedRecordCounts()).resolves.toEqual({})
  })
})

describe("today's records", () => {
  it.each([
    ['Asia/Shanghai', '2026-10-19'],
    ['America/New_York', '2026-10-18'],
  ])('asks for the day of a user in %s', async (zone, day) => {
    vi.useFakeTimers({ toFake: ['Date'] })
    vi.setSystemTime(new Date('2026-10-19T02:00:00Z'))
    setUserZoneSource(() => ({ settings: { timezone: zone } }))
    const sent = answerWith(apiClient, () => ({ status: 200, data: { success: true, data: { records: [] } } }))
    await recordsApi.getTodayRecords()
    expect(sent[0]).toMatchObject({ url: '/records', params: { startDate: day, endDate: day, limit: 100 } })
  })
})
