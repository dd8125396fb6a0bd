// Which todos an export covers, counted around the user's today.
import { mondayWeekRange } from '../weekRules'

export type ExportRange = 'today' | 'week' | 'month' | 'quarter' | 'year' | 'all'

export const EXPORT_RANGES: readonly { id: ExportRange; option: string; label: string }[] = [
  { id: 'today', option: '今天', label: '今日' },
  { id: 'week', option: '本周', label: '本周' },
  { id: 'month', option: '本月', label: '本月' },
  { id: 'quarter', option: '本季度', label: '本季度' },
  { id: 'year', option: '本年', label: '本年' },
  { id: 'all', option: '全部', label: '全部' },
]

export function exportRangeLabel(range: ExportRange): string {
  return EXPORT_RANGES.find((r) => r.id === range)?.label ?? ''
}

const quarterOf = (day: string) => `${day.slice(0, 4)}-Q${Math.floor((Number(day.slice(5, 7)) - 1) / 3)}`

function inRange(day: string, range: Exclude<ExportRange, 'all'>, today: string): boolean {
  switch (range) {
    case 'today':
      return day === today
    case 'week': {
      const week = mondayWeekRange(today)
      return day >= week.from && day <= week.to
    }
    case 'month':
      return day.slice(0, 7) === today.slice(0, 7)
    case 'quarter':
      return quarterOf(day) === quarterOf(today)
    case 'year':
      return day.slice(0, 4) === today.slice(0, 4)
  }
}

/** "全部" keeps every todo, the inbox too; the other ranges skip todos without a day. */
export function todosInExportRange<T extends { taskDate?: string | null }>(todos: readonly T[], range: ExportRange, today: string): T[] {
  if (range === 'all') return [...todos]
  return todos.filter((todo) => Boolean(todo.taskDate) && inRange(todo.taskDate!, range, today))
}
