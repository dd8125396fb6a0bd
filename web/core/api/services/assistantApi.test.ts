import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { apiClient } from '../apiClient'
import { answerWith } from '../fakeAdapter'
import { assistantApi, PARSE_TIMEOUT_TEXT, RECORDS_MODE_MISSING_TEXT, todoBodyFromDraft } from './assistantApi'
import { setUserZoneSource } from '@/core/time/userTimezone'

/** A fetch that answers after `delayMs`, or fails like the browser when its signal aborts. */
function slowFetch(body: unknown, delayMs: number) {
  return vi.fn((_url: string, init?: RequestInit) =>
    new Promise<Response>((resolve, reject) => {
      const fail = () => reject(new DOMException('aborted', 'AbortError'))
      if (init?.signal?.aborted) return fail()
      init?.signal?.addEventListener('abort', fail)
      setTimeout(() => resolve(new Response(JSON.stringify({ success: true, data: body }))), delayMs)
    }),
  )
}

afterEach(() => {
  vi.unstubAllGlobals()
  vi.useRealTimers()
  setUserZoneSource(null)
})

describe('records-mode parsing', () => {
  beforeEach(() => {
    vi.useFakeTimers()
  })

  it('sends the records mode with the day and zone and returns a records answer', async () => {
    const fetchMock = slowFetch({ items: [], recordsOnly: true }, 10)
    vi.stubGlobal('fetch', fetchMock)
    const result = assistantApi.parseRecords('写了方案', '2026-10-19', 'Asia/Tokyo')
    await vi.advanceTimersByTimeAsync(10)
    await expect(result).resolves.toEqual({ items: [], recordsOnly: true })
    expect(JSON.parse(String(fetchMock.mock.calls[0]![1]!.body))).toEqual({
      text: '写了方案', mode: 'records', referenceDate: '2026-10-19', timeZone: 'Asia/Tokyo',
    })
    expect(vi.getTimerCount()).toBe(0)
  })

  it('refuses an answer without recordsOnly even when it holds items', async () => {
    vi.stubGlobal('fetch', slowFetch({ items: [{ type: 'record', data: {} }] }, 10))
    const result = assistantApi.parseRecords('x', '2026-10-19', 'Asia/Shanghai')
    const settled = expect(result).rejects.toThrow(RECORDS_MODE_MISSING_TEXT)
    await vi.advanceTimersByTimeAsync(10)
    await settled
  })

  it.each([
    ['the caller aborts after 5 s', 5_000, true],
    ['100 s pass without an answer', 100_000, false],
  ])('fails with the time-out text when %s', async (_name, after, byCaller) => {
    vi.stubGlobal('fetch', slowFetch({ recordsOnly: true }, 200_000))
    const caller = new AbortController()
    const result = assistantApi.parseRecords('x', '2026-10-19', 'Asia/Shanghai', caller.signal)
    const settled = expect(result).rejects.toThrow(PARSE_TIMEOUT_TEXT)
    if (byCaller) setTimeout(() => caller.abort(), after)
    await vi.advanceTimersByTimeAsync(after)
    await settled
  })

  it('fails at once with the time-out text when the caller had already aborted', async () => {
    const fetchMock = slowFetch({ recordsOnly: true }, 10)
    vi.stubGlobal('fetch', fetchMock)
    await expect(assistantApi.parseRecords('x', '2026-10-19', 'Asia/Shanghai', AbortSignal.abort())).rejects.toThrow(PARSE_TIMEOUT_TEXT)
  })
})

describe('records from drafts', () => {
  it.each([
    ['Asia/Tokyo', '2026-10-19 09:30', '2026-10-19 10:00', '2026-10-19T00:30:00.000Z', '2026-10-19T01:00:00.000Z'],
    ['America/New_York', '2026-10-19T09:30', '2026-10-19T10:00:00', '2026-10-19T13:30:00.000Z', '2026-10-19T14:00:00.000Z'],
  ])('reads the draft times in the user zone %s', async (zone, start, end, startIso, endIso) => {
    setUserZoneSource(() => ({ timezone: zone }))
    const sent = answerWith(apiClient, () => ({ status: 200, data: { success: true, data: { id: 5 } } }))
    await expect(assistantApi.createRecord({ content: '写方案', startTime: start, endTime: end })).resolves.toEqual({ id: 5 })
    expect(sent[0]).toMatchObject({ method: 'POST', url: '/records', data: { content: '写方案', startTime: startIso, endTime: endIso, tags: [] } })
  })

  it.each([
    ['without an end', { startTime: '2026-10-19 09:30' }, '时间记录缺少开始或结束时间'],
    ['with an unreadable start', { startTime: '下午三点', endTime: '2026-10-19 10:00' }, '时间格式无法识别：下午三点'],
    ['with a day that does not exist', { startTime: '2026-02-30 09:00', endTime: '2026-10-19 10:00' }, '时间格式无法识别：2026-02-30 09:00'],
  ])('refuses a draft %s and sends nothing', async (_name, draft, text) => {
    const sent = answerWith(apiClient, () => ({ status: 200, data: { success: true } }))
    await expect(assistantApi.createRecord({ content: 'x', ...draft })).rejects.toThrow(text)
    expect(sent).toEqual([])
  })
})

describe('todos from drafts', () => {
  it.each([
    ['Asia/Shanghai', '2026-10-19 15:00', '2026-10-19T15:00'],
    ['Asia/Tokyo', '2026-10-19 15:00', '2026-10-19T14:00'],
  ])('puts the planned time of a user in %s on the service clock', (zone, start, planned) => {
    expect(todoBodyFromDraft({ title: '开会', startTime: start, taskDate: '2026-10-19', dueTime: '15:00' }, zone)).toEqual({
      title: '开会', taskDate: '2026-10-19', scheduledTime: '15:00',
      plannedStartTime: planned, plannedEndTime: undefined, tags: [], status: 'pending',
    })
  })

  it('creates an inbox item without date or times through the given todo access', async () => {
    const create = vi.fn(async (body: unknown) => ({ id: 1, ...(body as object) }))
    await assistantApi.createTodo({ title: '想法', tags: ['#灵感'] }, create)
    expect(create).toHaveBeenCalledWith({
      title: '想法', taskDate: null, scheduledTime: null, plannedStartTime: undefined, plannedEndTime: undefined,
      tags: ['#灵感'], status: 'pending',
    })
  })
})
