import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { useTimeRecordStore } from '@/features/capture/records/timeRecord.store'
import { useTimelineHistory } from './useTimelineHistory'

describe('the timeline history', () => {
  beforeEach(() => setActivePinia(createPinia()))

  it('loads the missing years one at a time, after the page, even when the page failed', async () => {
    const store = useTimeRecordStore()
    const asked: number[] = []
    vi.spyOn(store, 'hasYearRecords').mockImplementation((y) => y === 2025)
    vi.spyOn(store, 'fetchRecordsByDateRange').mockImplementation(async (_from, _to, year) => (asked.push(year), []))
    const history = useTimelineHistory(() => Promise.reject(new Error('first loads failed')))
    const [a, b] = await Promise.all([history.ensureYears([2026, 2025]), history.ensureYears([2024, 2026])])
    expect([a, b]).toEqual([true, true])
    expect(asked).toEqual([2026, 2024, 2026])
    expect(history.failed.value).toBe(false)
  })

  it('reports a failed year and lets a later load try again', async () => {
    const store = useTimeRecordStore()
    vi.spyOn(store, 'hasYearRecords').mockReturnValue(false)
    const fetch = vi.spyOn(store, 'fetchRecordsByDateRange').mockResolvedValueOnce(null).mockResolvedValue([])
    const history = useTimelineHistory(() => undefined)
    expect(await history.ensureYears([2026])).toBe(false)
    expect(history.failed.value).toBe(true)
    expect(await history.ensureYears([2026])).toBe(true)
    expect(history.failed.value).toBe(false)
    expect(fetch).toHaveBeenCalledTimes(2)
  })
})
