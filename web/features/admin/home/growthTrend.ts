// The growth trend filled out to one value per day, and the total-users line run backwards from today's total.
import type { DatedCount } from './homeTypes'

export interface FilledTrend {
  dates: string[]
  /** MM-DD. */
  labels: string[]
  newUsers: number[]
  activeUsers: number[]
  totalUsers: number[]
}

/** The last `days` local dates ending on `today` (YYYY-MM-DD). */
export function dateRange(today: Date, days: number): string[] {
  return Array.from({ length: days }, (_, i) => {
    const d = new Date(today.getFullYear(), today.getMonth(), today.getDate() - (days - 1 - i))
    return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`
  })
}

function byDate(list: DatedCount[] | undefined): Map<string, number> {
  const map = new Map<string, number>()
  for (const entry of Array.isArray(list) ? list : []) {
    if (typeof entry?.date !== 'string') continue
    const count = Number(entry.count)
    map.set(entry.date.split('T')[0]!, Number.isFinite(count) ? count : 0)
  }
  return map
}

export function fillGrowthTrend(
  answer: { newUsersPerDay?: DatedCount[]; activeUsersPerDay?: DatedCount[] },
  dates: string[],
  currentTotal: number,
): FilledTrend {
  const joined = byDate(answer.newUsersPerDay)
  const active = byDate(answer.activeUsersPerDay)
  const newUsers = dates.map(d => joined.get(d) ?? 0)
  const activeUsers = dates.map(d => active.get(d) ?? 0)
  const totalUsers = new Array<number>(dates.length)
  for (let i = dates.length - 1; i >= 0; i--) {
    totalUsers[i] = i === dates.length - 1 ? Math.max(0, currentTotal) : Math.max(0, totalUsers[i + 1]! - newUsers[i + 1]!)
  }
  return { dates, labels: dates.map(d => d.slice(5)), newUsers, activeUsers, totalUsers }
}
