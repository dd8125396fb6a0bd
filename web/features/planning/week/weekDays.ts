// The board's week: Monday to Sunday around the user's today, moved by whole weeks.
import { addDays } from '@/core/time'
import { parseDate } from '@/core/time/wallClock'
import { appI18n } from '@/core/i18n/appI18n'
import '../../todos/todoTexts'

const DAYS = ['mon', 'tue', 'wed', 'thu', 'fri', 'sat', 'sun'] as const
const say = (key: string, values: Record<string, unknown> = {}) => appI18n.global.t(`todo.week.${key}`, values)

export interface BoardDay {
  date: string
  name: string
  dayOfMonth: number
  isToday: boolean
}

/** 0 = Monday … 6 = Sunday. */
export function mondayIndex(date: string): number {
  return (new Date(parseDate(date)).getUTCDay() + 6) % 7
}

export function mondayOf(date: string): string {
  return addDays(date, -mondayIndex(date))
}

export function boardWeek(today: string, offset: number): BoardDay[] {
  const monday = addDays(mondayOf(today), offset * 7)
  return DAYS.map((day, i) => {
    const date = addDays(monday, i)
    return { date, name: say(`days.${day}`), dayOfMonth: Number(date.slice(8, 10)), isToday: date === today }
  })
}

/** "M月D日 — M月D日 · 第N周", N counted from the Monday on or before 1 January. */
export function weekLabel(days: readonly BoardDay[]): string {
  const first = days[0]!.date
  const last = days[days.length - 1]!.date
  const md = (d: string) => say('monthDay', { month: Number(d.slice(5, 7)), day: Number(d.slice(8, 10)) })
  const yearStart = mondayOf(`${first.slice(0, 4)}-01-01`)
  const weeks = Math.floor((parseDate(first) - parseDate(yearStart)) / (7 * 86_400_000))
  return say('range', { from: md(first), to: md(last), week: Math.max(1, weeks + 1) })
}
