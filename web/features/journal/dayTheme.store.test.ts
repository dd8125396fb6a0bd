// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it } from 'vitest'
import { apiClient } from '@/core/api/apiClient'
import { answerWith } from '@/core/api/fakeAdapter'
import { useDayThemeStore } from './dayTheme.store'

beforeEach(() => setActivePinia(createPinia()))

describe('dayTheme store', () => {
  it.each([[0, null], [null, null], [undefined, null], [2, 2]])('reads a saved level %s as %s', async (level, read) => {
    answerWith(apiClient, () => ({ status: 200, data: { theme: '出发', is_ai_generated: false, level } }))
    const store = useDayThemeStore()
    await store.setTheme('2025-03-05', '出发', false, level ?? null)
    expect(store.getThemeLevelByDate('2025-03-05')).toBe(read)
  })

  it('merges a range map into the themes it keeps', async () => {
    const store = useDayThemeStore()
    answerWith(apiClient, () => ({ status: 200, data: { theme: '旧', is_ai_generated: false, level: 1 } }))
    await store.fetchTheme('2025-01-01')
    answerWith(apiClient, () => ({ status: 200, data: { '2025-03-05': { theme: '出发', is_ai_generated: true, level: 0 }, '2025-03-06': { theme: '' } } }))
    await store.fetchThemeRange('2025-03-01', '2025-03-31')
    expect(store.getDatesWithThemes).toEqual(['2025-01-01', '2025-03-05'])
    expect(store.getThemeInfoByDate('2025-03-05')).toEqual({ date: '2025-03-05', theme: '出发', is_ai_generated: true, level: null })
    expect(store.hasThemeForDate('2025-03-06')).toBe(false)
  })

  it('passes a failure on with the service text', async () => {
    answerWith(apiClient, () => ({ status: 500, data: { message: '服务忙' } }))
    const store = useDayThemeStore()
    await expect(store.fetchTheme('2025-03-05')).rejects.toBeTruthy()
    expect(store.error).toBe('服务忙')
    expect(store.loading).toBe(false)
  })
})
