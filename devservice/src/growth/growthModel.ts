// The growth overview computed from the user's records and finished todos. The rules are simple
// stand-ins for the product service's: 10 experience a check-in day and 5 an hour recorded.
import type { TimeRecord } from '../model'
import type { StoredTodo } from '../todos/todoRecord'
import { dateInZone } from '../zoneTime'

export const LEVEL_ROAD: [number, number][] = [[0, 0], [1, 10], [7, 120], [30, 600], [100, 2200], [200, 5000], [400, 12000], [800, 30000]]
export const LEVEL_NAMES = ['拾光者', '守时人', '节律师', '深耕者', '时间管理师', '时间设计师', '时间掌控者', '溪笺']
const TIERS = [
  { key: 'start', min: 0, color: '#9a8b74' }, { key: 'advance', min: 20, color: '#4f8fd6' },
  { key: 'excellent', min: 60, color: '#3fbf7f' }, { key: 'superb', min: 150, color: '#9b6ad8' },
  { key: 'top', min: 300, color: '#c99542' },
]
const POOL = [
  { key: 'checkin', max: 10 }, { key: 'duration', max: 30 }, { key: 'todo', max: 20 }, { key: 'review', max: 10 }, { key: 'tag', max: 5 },
]

export interface GrowthHold {
  enabled: boolean
  onboarded: boolean
  /** The highest level the user has been shown (and claimed). */
  acknowledged: number
  pendingId: number
  unlocked: Record<number, string>
}

export interface GrowthInput {
  records: TimeRecord[]
  todos: StoredTodo[]
  reviewDays: Set<string>
  zone: string
  now: number
}

const levelOf = (days: number, exp: number) => LEVEL_ROAD.reduce((l, [d, e], i) => (days >= d && exp >= e ? i + 1 : l), 1)

export function growthFigures(input: GrowthInput) {
  const day = (ms: number) => dateInZone(ms, input.zone)
  const days = new Set(input.records.map(r => day(Date.parse(r.startTime))))
  for (const t of input.todos) if (t.status === 'completed' && t.completedAt) days.add(day(Date.parse(t.completedAt)))
  const minutes = input.records.reduce((s, r) => s + Math.max(0, Date.parse(r.endTime) - Date.parse(r.startTime)) / 60_000, 0)
  const checkinDays = days.size
  const totalExp = checkinDays * 10 + Math.floor(minutes / 60) * 5
  return { checkinDays, totalExp, minutes, level: levelOf(checkinDays, totalExp), days }
}

function streakOf(days: Set<string>, today: string): number {
  let n = 0
  for (let d = new Date(`${today}T00:00:00Z`); days.has(d.toISOString().slice(0, 10)); d.setUTCDate(d.getUTCDate() - 1)) n++
  return n
}

export function growthOverview(input: GrowthInput, hold: GrowthHold) {
  const f = growthFigures(input)
  const today = dateInZone(input.now, input.zone)
  const totalScore = Math.floor(f.checkinDays / 2) + Math.floor(f.minutes / 600)
  const tierAt = TIERS.reduce((i, t, k) => (totalScore >= t.min ? k : i), 0)
  const isMax = f.level === 8
  const [nextDays, nextExp] = LEVEL_ROAD[isMax ? 7 : f.level]!
  const todayRecords = input.records.filter(r => dateInZone(Date.parse(r.startTime), input.zone) === today)
  const todayMinutes = todayRecords.reduce((s, r) => s + Math.max(0, Date.parse(r.endTime) - Date.parse(r.startTime)) / 60_000, 0)
  const doneToday = input.todos.filter(t => t.status === 'completed' && t.completedAt && dateInZone(Date.parse(t.completedAt), input.zone) === today).length
  const got: Record<string, number> = {
    checkin: todayRecords.length > 0 || doneToday > 0 ? 10 : 0,
    duration: todayMinutes >= 360 ? 30 : todayMinutes >= 180 ? 20 : todayMinutes >= 60 ? 10 : 0,
    todo: Math.min(4, doneToday) * 5,
    review: input.reviewDays.has(today) ? 10 : 0,
    tag: todayRecords.some(r => r.tags.length > 0) ? 5 : 0,
  }
  const items = POOL.map(p => ({ key: p.key, got: got[p.key] ?? 0, max: p.max }))
  const pending = f.level > hold.acknowledged
    ? {
      id: hold.pendingId, fromLevel: hold.acknowledged, fromLevelName: LEVEL_NAMES[hold.acknowledged - 1] ?? '',
      toLevel: f.level, levelName: LEVEL_NAMES[f.level - 1]!, toStars: 0,
      snapshot: {
        checkinDays: f.checkinDays, totalExp: f.totalExp, importedDays: 0,
        crossedLevels: Array.from({ length: f.level - hold.acknowledged }, (_, i) => hold.acknowledged + 1 + i),
      },
    }
    : null
  return {
    enabled: hold.enabled, onboarded: hold.onboarded,
    level: f.level, levelName: LEVEL_NAMES[f.level - 1]!, stars: isMax ? Math.max(0, Math.floor((f.checkinDays - 800) / 100)) : 0,
    totalExp: f.totalExp, totalScore, checkinDays: f.checkinDays, importedDays: 0, currentStreak: streakOf(f.days, today),
    lastScoreGain: 0, beatPercent: f.checkinDays > 0 ? Math.min(99, 40 + f.checkinDays) : null,
    tier: { key: TIERS[tierAt]!.key, color: TIERS[tierAt]!.color }, tiers: TIERS,
    nextTier: tierAt < TIERS.length - 1 ? { key: TIERS[tierAt + 1]!.key, left: TIERS[tierAt + 1]!.min - totalScore } : null,
    next: {
      days: nextDays, exp: nextExp, daysLeft: Math.max(0, nextDays - f.checkinDays), expLeft: Math.max(0, nextExp - f.totalExp),
      name: LEVEL_NAMES[isMax ? 7 : f.level]!, isMax, nextStarDays: isMax ? 800 + (Math.floor((f.checkinDays - 800) / 100) + 1) * 100 : undefined,
    },
    badges: Object.entries(hold.unlocked).map(([level, unlockedAt]) => ({ code: `level_${level}`, unlockedAt })),
    todayPool: { total: items.reduce((s, i) => s + i.got, 0), cap: 75, items },
    pendingLevelUp: pending,
  }
}
