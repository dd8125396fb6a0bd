// The analytics summary of a period, computed from the user's records, todos and reviews in the sent zone.
import type { TimeRecord } from '../model'
import type { StoredTodo } from '../todos/todoRecord'
import { addDays } from '../zoneTime'
import { wallClock, type WallClock } from './wallClock'

export interface TagNode { minutes: number; count: number; direct: number; children: Record<string, TagNode> }

export const UNTAGGED = '未分类'
const HOUR_MS = 3_600_000
const WAKING_MINUTES = 16 * 60
/** The "all" period starts long before anyone's first record; days are listed from the first one. */
const MAX_DAILY = 800

export interface SummaryInput {
  records: TimeRecord[]
  todos: StoredTodo[]
  reviewDays: Set<string>
  start: string
  end: string
  today: string
  zone: string
}

// Parsing the same instants again for every figure dominated a year of records; a record's times are
// read once while its text stays the same.
const parsed = new WeakMap<TimeRecord, { startTime: string; endTime: string; start: number; end: number }>()
export function spanOf(r: TimeRecord): { start: number; end: number } {
  let held = parsed.get(r)
  if (!held || held.startTime !== r.startTime || held.endTime !== r.endTime) {
    held = { startTime: r.startTime, endTime: r.endTime, start: Date.parse(r.startTime), end: Date.parse(r.endTime) }
    parsed.set(r, held)
  }
  return held
}

export const recordMinutes = (r: TimeRecord) => {
  const { start, end } = spanOf(r)
  return Math.max(0, end - start) / 60_000
}

/** The record's tag levels: its first path, else its first flat tag, else "未分类". */
export function tagLevels(r: Pick<TimeRecord, 'tags' | 'hierarchicalTags'>): string[] {
  const path = r.hierarchicalTags[0]?.full ?? r.tags[0]
  const levels = (path ?? '').split('/').map(l => l.trim()).filter(Boolean).slice(0, 3)
  return levels.length > 0 ? levels : [UNTAGGED]
}

export function daysBetween(first: string, last: string): number {
  return Math.round((Date.parse(`${last}T00:00:00Z`) - Date.parse(`${first}T00:00:00Z`)) / 86_400_000) + 1
}

function inPeriod(records: TimeRecord[], first: string, last: string, clock: WallClock): TimeRecord[] {
  return records.filter(r => {
    const d = clock.date(spanOf(r).start)
    return d >= first && d <= last
  })
}

function totalsOf(records: TimeRecord[], clock: WallClock) {
  const minutes = records.reduce((s, r) => s + recordMinutes(r), 0)
  const days = new Set(records.map(r => clock.date(spanOf(r).start)))
  return { minutes: Math.round(minutes), activeDays: days.size, avgRecordMinutes: records.length ? Math.round(minutes / records.length) : 0 }
}

export function buildTree(records: TimeRecord[]): Record<string, TagNode> {
  const tree: Record<string, TagNode> = {}
  for (const r of records) {
    const m = recordMinutes(r)
    let level = tree
    const levels = tagLevels(r)
    levels.forEach((name, i) => {
      const node = (level[name] ??= { minutes: 0, count: 0, direct: 0, children: {} })
      node.minutes += m
      node.count++
      if (i === levels.length - 1) node.direct += m
      level = node.children
    })
  }
  const round = (t: Record<string, TagNode>) => {
    for (const n of Object.values(t)) { n.minutes = Math.round(n.minutes); n.direct = Math.round(n.direct); round(n.children) }
  }
  round(tree)
  return tree
}

/** Minutes of each record spread over the hours of the zone's wall clock it covers. */
function spreadHours(r: TimeRecord, clock: WallClock, add: (weekday: number, hour: number, minutes: number) => void): void {
  let { start: at } = spanOf(r)
  const { end } = spanOf(r)
  while (at < end) {
    const wall = clock.wall(at)
    const intoHour = ((wall % HOUR_MS) + HOUR_MS) % HOUR_MS
    const next = Math.min(end, at + HOUR_MS - intoHour)
    const day = Math.floor(wall / 86_400_000)
    // 1 January 1970 was a Thursday: day 0 is weekday 3 counted from Monday.
    add(((day % 7) + 10) % 7, Math.floor(wall / HOUR_MS) % 24, (next - at) / 60_000)
    at = next
  }
}

const todoDay = (t: StoredTodo, clock: WallClock) =>
  t.status === 'completed' && t.completedAt ? clock.date(Date.parse(t.completedAt)) : t.taskDate

export function analyticsSummary(input: SummaryInput) {
  const { start, end } = input
  const clock = wallClock(input.zone)
  const days = daysBetween(start, end)
  const prevEnd = addDays(start, -1)
  const prevStart = addDays(start, -days)
  const now = inPeriod(input.records, start, end, clock)
  const before = inPeriod(input.records, prevStart, prevEnd, clock)

  const totals = totalsOf(now, clock)
  const rated = now.filter(r => r.rating > 0)
  const tree = buildTree(now)
  const comparePrimary: Record<string, number> = {}
  for (const [name, node] of Object.entries(buildTree(before))) comparePrimary[name] = node.minutes

  const byDay = new Map<string, { minutes: number; byPrimary: Record<string, number> }>()
  const hourTotals = Array<number>(24).fill(0)
  const heat = Array.from({ length: 7 }, () => Array<number>(24).fill(0))
  const depth = { deep: 0, focus: 0, medium: 0, short: 0, fragment: 0 }
  for (const r of now) {
    const m = recordMinutes(r)
    const date = clock.date(spanOf(r).start)
    const day = byDay.get(date) ?? { minutes: 0, byPrimary: {} }
    day.minutes += m
    const root = tagLevels(r)[0]!
    day.byPrimary[root] = (day.byPrimary[root] ?? 0) + m
    byDay.set(date, day)
    spreadHours(r, clock, (weekday, hour, minutes) => { hourTotals[hour]! += minutes; heat[weekday]![hour]! += minutes })
    if (m > 120) depth.deep++
    else if (m >= 60) depth.focus++
    else if (m >= 30) depth.medium++
    else if (m >= 15) depth.short++
    else depth.fragment++
  }
  const firstDay = [...byDay.keys()].sort()[0]
  let from = firstDay && firstDay > start ? firstDay : start
  const last = end < input.today ? end : input.today
  if (daysBetween(from, last) > MAX_DAILY) from = addDays(last, -(MAX_DAILY - 1))
  const daily: { date: string; minutes: number; byPrimary: Record<string, number> }[] = []
  for (let d = from; d <= last; d = addDays(d, 1)) {
    const day = byDay.get(d)
    daily.push({ date: d, minutes: Math.round(day?.minutes ?? 0), byPrimary: Object.fromEntries(Object.entries(day?.byPrimary ?? {}).map(([k, v]) => [k, Math.round(v)])) })
  }
  const weekday = Array.from({ length: 7 }, () => ({ minutes: 0, days: 0 }))
  for (const [date, day] of byDay) {
    const w = (new Date(`${date}T00:00:00Z`).getUTCDay() + 6) % 7
    weekday[w]!.minutes += Math.round(day.minutes)
    weekday[w]!.days++
  }
  const countedDays = Math.max(1, daysBetween(start, last))
  const todos = input.todos.filter(t => {
    const d = todoDay(t, clock)
    return d !== null && d >= start && d <= end && t.parentId === null
  })
  const linked = (id: number) => now.filter(r => r.todoId === id).reduce((s, r) => s + recordMinutes(r), 0)
  const plan = todos.filter(t => t.estimatedTime > 0 && now.some(r => r.todoId === t.id))
    .map(t => ({ id: t.id, title: t.title, planMinutes: Math.round(t.estimatedTime * 60), actualMinutes: Math.round(linked(t.id)) }))
  const completedByDay = new Map<string, number>()
  for (const t of todos) if (t.status === 'completed' && t.completedAt) {
    const d = clock.date(Date.parse(t.completedAt))
    completedByDay.set(d, (completedByDay.get(d) ?? 0) + 1)
  }
  const quadrant = (t: StoredTodo) => (t.isImportant ? (t.priority === 1 ? 'q1' : 'q2') : (t.priority === 1 ? 'q3' : 'q4'))
  const byPriority = { q1: [0, 0], q2: [0, 0], q3: [0, 0], q4: [0, 0] } as Record<'q1' | 'q2' | 'q3' | 'q4', [number, number]>
  for (const t of todos) {
    const q = byPriority[quadrant(t)]
    q[1]++
    if (t.status === 'completed') q[0]++
  }

  return {
    range: { days },
    totals: {
      ...totals, records: now.length, ratedCount: rated.length,
      ratingAvg: rated.length ? Number((rated.reduce((s, r) => s + r.rating, 0) / rated.length).toFixed(1)) : 0,
    },
    compareTotals: totalsOf(before, clock),
    tree,
    comparePrimary,
    daily,
    hourTotals: hourTotals.map(Math.round),
    weekday,
    heat: heat.map(row => row.map(Math.round)),
    depth,
    linkRate: now.length ? now.filter(r => r.todoId !== null).length / now.length : 0,
    coverage: {
      recordedRatio: Math.min(1, totals.minutes / (countedDays * WAKING_MINUTES)),
      blankDays: Math.max(0, countedDays - totals.activeDays),
      under8hDays: [...byDay.values()].filter(d => d.minutes < 480).length,
      untagged: now.filter(r => r.tags.length === 0 && r.hierarchicalTags.length === 0).length,
      noReviewDays: [...byDay.keys()].filter(d => !input.reviewDays.has(d)).length,
    },
    todo: {
      total: todos.length,
      completed: todos.filter(t => t.status === 'completed').length,
      inProgress: todos.filter(t => t.status === 'in-progress').length,
      plan,
      planTotal: plan.reduce((s, p) => s + p.planMinutes, 0),
      completedByDay: [...completedByDay].sort(([a], [b]) => a.localeCompare(b)).map(([date, count]) => ({ date, count })),
      byPriority,
    },
  }
}

/** The last 12 weeks of one tag path: minutes per week (Monday first), its children, its hours. */
export function tagTrend(records: TimeRecord[], path: string, weeks: number, today: string, zone: string) {
  const clock = wallClock(zone)
  const levels = path.split('/').map(l => l.trim()).filter(Boolean)
  const weekday = (new Date(`${today}T00:00:00Z`).getUTCDay() + 6) % 7
  const firstMonday = addDays(today, -weekday - (weeks - 1) * 7)
  const starts = Array.from({ length: weeks }, (_, i) => addDays(firstMonday, i * 7))
  const weekMinutes = starts.map(weekStart => ({ weekStart, minutes: 0 }))
  const children = new Map<string, number>()
  const hours = Array<number>(24).fill(0)
  for (const r of records) {
    const own = tagLevels(r)
    if (!levels.every((l, i) => own[i] === l)) continue
    const date = clock.date(spanOf(r).start)
    if (date < firstMonday || date > today) continue
    const m = recordMinutes(r)
    weekMinutes[Math.floor((daysBetween(firstMonday, date) - 1) / 7)]!.minutes += m
    const child = own[levels.length] ?? (own.length > levels.length ? undefined : '未细分')
    if (child) children.set(child, (children.get(child) ?? 0) + m)
    spreadHours(r, clock, (_w, hour, minutes) => { hours[hour]! += minutes })
  }
  return {
    weeks: weekMinutes.map(w => ({ ...w, minutes: Math.round(w.minutes) })),
    children: [...children].sort((a, b) => b[1] - a[1]).map(([name, minutes]) => ({ name, minutes: Math.round(minutes) })),
    hours: hours.map(Math.round),
  }
}
