// Achievement figures for the console over the real accounts: levels projected from check-in days,
// levels already settled, weekly activity and the weekly leaderboard with its score.
import { LEVEL_NAMES, LEVEL_ROAD, growthFigures } from '../growth/growthModel'
import type { State, User } from '../state'
import { todosOf } from '../todos/todoStore'
import { userZone } from '../userZone'
import { DEFAULT_ZONE, addDays, dateInZone } from '../zoneTime'

const WEEKS = 8

interface Member { user: User; checkinDays: number; level: number; days: Set<string> }

function members(state: State): Member[] {
  return [...state.users.values()].filter(u => u.role === 'user').map(user => {
    const prefix = `${user.id}:`
    const reviewDays = new Set([...state.dailyReviews.keys()].filter(k => k.startsWith(prefix)).map(k => k.slice(prefix.length)))
    const f = growthFigures({ records: state.recordsOf(user.id), todos: todosOf(state, user.id), reviewDays, zone: userZone(user), now: state.now() })
    return { user, checkinDays: f.checkinDays, level: f.level, days: f.days }
  })
}

function longestRun(days: Set<string>): number {
  let best = 0
  for (const day of days) {
    if (days.has(addDays(day, -1))) continue
    let n = 1
    while (days.has(addDays(day, n))) n++
    best = Math.max(best, n)
  }
  return best
}

/** Monday of the Beijing week `offset` weeks from now. */
export function weekStartOf(now: number, offset: number): string {
  const today = dateInZone(now, DEFAULT_ZONE)
  const weekday = (new Date(`${today}T12:00:00Z`).getUTCDay() + 6) % 7
  return addDays(today, -weekday + offset * 7)
}

const inWeek = (day: string, weekStart: string) => day >= weekStart && day <= addDays(weekStart, 6)
const levelByDays = (days: number) => LEVEL_ROAD.reduce((l, [d], i) => (days >= d ? i + 1 : l), 1)

export function achievementStats(state: State) {
  const all = members(state)
  const levels = LEVEL_NAMES.map((name, i) => {
    const projected = all.filter(m => levelByDays(m.checkinDays) === i + 1).length
    return {
      level: i + 1, name, days: LEVEL_ROAD[i]![0], projected,
      count: all.filter(m => state.growth.get(m.user.id)?.acknowledged === i + 1).length,
      projectedPercent: all.length ? Math.round((projected / all.length) * 1000) / 10 : 0,
    }
  })
  const trend = Array.from({ length: WEEKS }, (_, i) => {
    const weekStart = weekStartOf(state.now(), i - WEEKS + 1)
    return { weekStart, actives: all.filter(m => [...m.days].some(d => inWeek(d, weekStart))).length }
  })
  return {
    summary: {
      joined: all.filter(m => state.growth.has(m.user.id)).length,
      totalUsers: all.length,
      maxDays: Math.max(0, ...all.map(m => m.checkinDays)),
      maxStreak: Math.max(0, ...all.map(m => longestRun(m.days))),
    },
    levels,
    trend,
  }
}

export function leaderboard(state: State, weekOffset: number, limit: number) {
  const weekStart = weekStartOf(state.now(), weekOffset)
  const rows = members(state).map(m => {
    const zone = userZone(m.user)
    const recordCount = state.recordsOf(m.user.id).filter(r => inWeek(dateInZone(Date.parse(r.startTime), zone), weekStart)).length
    const todoCount = todosOf(state, m.user.id).filter(t => t.status === 'completed' && t.completedAt && inWeek(dateInZone(Date.parse(t.completedAt), zone), weekStart)).length
    const reviewCount = [...state.dailyReviews.keys()].filter(k => k.startsWith(`${m.user.id}:`) && inWeek(k.slice(k.indexOf(':') + 1), weekStart)).length
    const activeDays = [...m.days].filter(d => inWeek(d, weekStart)).length
    const score = activeDays * 10 + Math.min(20, recordCount) + Math.min(20, todoCount * 2) + reviewCount * 3
    return { userId: m.user.id, nickname: m.user.nickname, level: m.level, score, activeDays, recordCount, todoCount, reviewCount }
  }).filter(r => r.score > 0).sort((a, b) => b.score - a.score || a.userId - b.userId)
  return { weekStart, total: rows.length, rows: rows.slice(0, limit).map((r, i) => ({ rank: i + 1, ...r })) }
}

/** Adds this week's scores not yet settled; settling twice adds only what changed since. */
export function settleWeek(state: State) {
  const { weekStart, rows } = leaderboard(state, 0, Number.MAX_SAFE_INTEGER)
  let updated = 0
  let points = 0
  for (const row of rows) {
    const key = `${row.userId}:${weekStart}`
    const added = row.score - (state.growthSettlements.get(key) ?? 0)
    if (added <= 0) continue
    state.growthSettlements.set(key, row.score)
    updated++
    points += added
  }
  return { updated, points }
}
