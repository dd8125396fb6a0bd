// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { apiClient } from '@/core/api/apiClient'
import { answerWith, type FakeAnswer } from '@/core/api/fakeAdapter'
import { useGrowthStore } from './growth.store'
import { crossedText, gateProgress, isGrowthOverview, scoreTrackFill, type GrowthOverview } from './growthRules'

const TIERS = [{ key: 'start', min: 0, color: '#1' }, { key: 'advance', min: 100, color: '#2' }, { key: 'excellent', min: 300, color: '#3' }, { key: 'superb', min: 600, color: '#4' }, { key: 'top', min: 1000, color: '#5' }]

function overview(extra: Partial<GrowthOverview> = {}): GrowthOverview {
  return {
    enabled: true, level: 2, totalExp: 50, totalScore: 150, checkinDays: 3, importedDays: 0, currentStreak: 1, lastScoreGain: 0,
    levelName: '守时人', stars: 0, beatPercent: null, tier: { key: 'advance', color: '#2' }, tiers: TIERS, nextTier: { key: 'excellent', left: 150 },
    next: { daysLeft: 4, days: 7, exp: 120, expLeft: 70, name: '节律师', isMax: false }, badges: [{ code: 'level_1', unlockedAt: '2026-01-01' }],
    todayPool: { total: 10, cap: 40, items: [] }, pendingLevelUp: null, onboarded: true, ...extra,
  }
}

let clock = 0
function serve(answer: () => FakeAnswer) {
  return answerWith(apiClient, answer)
}

beforeEach(() => {
  setActivePinia(createPinia())
  clock = 1_000_000
  useGrowthStore().useClock(() => clock)
  vi.spyOn(console, 'error').mockImplementation(() => {})
})

describe('the growth store', () => {
  it('reuses an overview for 60 s unless forced', async () => {
    const sent = serve(() => ({ status: 200, data: { success: true, data: overview() } }))
    const growth = useGrowthStore()
    await growth.fetchOverview()
    clock += 59_000
    await growth.fetchOverview()
    expect(sent).toHaveLength(1)
    await growth.fetchOverview(true)
    expect(sent).toHaveLength(2)
    clock += 61_000
    await growth.fetchOverview()
    expect(sent).toHaveLength(3)
  })

  it('keeps the last overview when a later load fails', async () => {
    let fail = false
    serve(() => (fail ? { status: 500 } : { status: 200, data: { success: true, data: overview() } }))
    const growth = useGrowthStore()
    await growth.fetchOverview()
    fail = true
    expect(await growth.fetchOverview(true)).toBeNull()
    expect([growth.failed, growth.overview?.level]).toEqual([true, 2])
  })

  it('shows a pending level-up until put off for the page life', async () => {
    const pendingLevelUp = { id: 9, fromLevel: 2, fromLevelName: '守时人', toLevel: 4, levelName: '深耕者', toStars: 0, snapshot: { checkinDays: 30, totalExp: 700, importedDays: 0, crossedLevels: [3, 4] } }
    serve(() => ({ status: 200, data: { success: true, data: overview({ pendingLevelUp }) } }))
    const growth = useGrowthStore()
    await growth.fetchOverview()
    expect(growth.showLevelUp).toBe(true)
    growth.dismiss()
    await growth.fetchOverview(true)
    expect(growth.showLevelUp).toBe(false)
  })

  it('changes the held switch only after the service took the toggle', async () => {
    let accept = false
    serve(() => (accept ? { status: 200, data: { success: true, data: { enabled: false } } } : { status: 500 }))
    const growth = useGrowthStore()
    growth.overview = overview()
    expect(await growth.setEnabled(false)).toBe(false)
    expect(growth.enabled).toBe(true)
    accept = true
    expect(await growth.setEnabled(false)).toBe(true)
    expect(growth.enabled).toBe(false)
  })
})

describe('growth rules', () => {
  it('treats a badge without code as no data', () => {
    expect(isGrowthOverview(overview())).toBe(true)
    expect(isGrowthOverview({ ...overview(), badges: [{ unlockedAt: 'x' }] })).toBe(false)
    expect(isGrowthOverview({ ...overview(), level: Number.NaN })).toBe(false)
  })

  it('fills the score track by tier gaps', () => {
    expect(scoreTrackFill(150, TIERS, 'advance')).toBe(0.3125)
    expect(scoreTrackFill(5000, TIERS, 'top')).toBe(1)
    expect(scoreTrackFill(150, TIERS, 'unknown')).toBe(0)
  })

  it('measures the days at the last level against the next star', () => {
    const top = overview({ checkinDays: 850, next: { daysLeft: 0, days: 800, exp: 30000, expLeft: 0, name: '溪笺', isMax: true, nextStarDays: 900 } })
    expect(gateProgress(top)).toEqual({ exp: 1, days: 850 / 900 })
    expect(gateProgress(overview())).toEqual({ exp: 50 / 120, days: 3 / 7 })
    expect(gateProgress(null)).toEqual({ exp: 0, days: 0 })
  })

  it('lists the crossed levels only when more than one', () => {
    expect(crossedText([3, 4])).toBe('Lv3 · Lv4')
    expect(crossedText([3])).toBeNull()
  })
})
