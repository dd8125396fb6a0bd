import { afterEach, describe, expect, it, vi } from 'vitest'
import type { ApiTimeRecord } from '@/core/api/services/recordsApi'
import { fromWire, toCreateBody, toUpdateBody } from './recordWire'

afterEach(() => vi.useRealTimers())

describe('fromWire', () => {
  it('fills what the wire leaves out and keeps no todo when there is none', () => {
    vi.useFakeTimers({ now: Date.parse('2026-03-10T04:00:00Z') })
    const record = fromWire({ id: 7, startTime: '2026-03-10T01:00:00Z' } as ApiTimeRecord)
    expect(record).toEqual({
      id: 7, user_id: undefined, start_time: '2026-03-10T01:00:00Z', end_time: '2026-03-10T04:00:00.000Z',
      content: '', tags: [], hierarchicalTags: [], original_text: '', images: [], rating: 0,
      import_source: null, capture_location: null, created_at: '2026-03-10T04:00:00.000Z',
    })
    expect(record).not.toHaveProperty('todo_id')
  })

  it('turns a date-time value into its ISO text', () => {
    const start = new Date('2026-03-10T01:00:00Z')
    expect(fromWire({ id: 1, startTime: start, endTime: start, todoId: 4 } as unknown as ApiTimeRecord)).toMatchObject({
      start_time: '2026-03-10T01:00:00.000Z', todo_id: 4,
    })
  })
})

describe('request bodies', () => {
  const base = {
    start_time: 's', end_time: 'e', content: 'c', tags: [], hierarchicalTags: [], original_text: '',
    images: [], rating: 0, created_at: 'n',
  }

  it.each([
    ['takes the snapshot when the record has no location field', {}, 'snapshot'],
    ['keeps an explicit null location', { capture_location: null }, null],
  ])('%s', (_name, extra, expected) => {
    const snapshot = { latitude: 1, longitude: 2, accuracy: null, source: 'browser' as const, capturedAt: 'now' }
    const body = toCreateBody({ ...base, ...extra }, snapshot)
    expect(body.captureLocation).toEqual(expected === null ? null : snapshot)
  })

  it('sends the import source only when it is set', () => {
    expect(toCreateBody({ ...base, import_source: 'focus_timer' }, null)).toMatchObject({ importSource: 'focus_timer' })
    expect(toCreateBody({ ...base, import_source: '' }, null)).not.toHaveProperty('importSource')
  })

  it('updates filled texts and lists, and the other fields whenever they are given', () => {
    expect(toUpdateBody({ content: '', tags: [], images: ['a.jpg'], rating: 0, todo_id: null, end_time: 'e2' })).toEqual({
      images: ['a.jpg'], rating: 0, todoId: null, endTime: 'e2',
    })
  })
})
