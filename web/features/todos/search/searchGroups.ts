// The search's result groups, labels and the route each result opens.
import '../todoTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { catalogueLabels } from '@/core/i18n/catalogueLabels'
import { sundayWeekRange } from '../weekRules'
import { addDays } from '@/core/time/calendarMath'

export interface SearchHit {
  id: number
  title: string
  taskDate?: string | null
  status: string
  priority?: number | null
  isImportant?: boolean | null
  tags?: string[] | null
  tag?: string | null
}

export type SearchGroupKey = 'today' | 'inbox' | 'week' | 'history'

export interface SearchGroup<T> {
  key: SearchGroupKey
  label: string
  items: T[]
  /** History results beyond the first ten. */
  more: number
}

export const HISTORY_SHOWN = 10
const GROUP_LABELS = catalogueLabels('todo.search.groups', ['today', 'inbox', 'week', 'history'] as const)
const say = (key: string, values: Record<string, unknown> = {}) => appI18n.global.t(`todo.search.${key}`, values)

function groupOf(hit: SearchHit, today: string, week: { from: string; to: string }): SearchGroupKey | null {
  const day = hit.taskDate
  if (!day) return 'inbox'
  if (day === today) return 'today'
  if (day >= week.from && day <= week.to) return 'week'
  if (day < today) return 'history'
  return null
}

/** Groups in display order, empty ones left out; results after this week are not listed. */
export function groupSearchHits<T extends SearchHit>(hits: readonly T[], today: string): SearchGroup<T>[] {
  const week = sundayWeekRange(today)
  const byKey = new Map<SearchGroupKey, T[]>()
  for (const hit of hits) {
    const key = groupOf(hit, today, week)
    if (key) byKey.set(key, [...(byKey.get(key) ?? []), hit])
  }
  return (['today', 'inbox', 'week', 'history'] as const).flatMap((key) => {
    const items = byKey.get(key)
    if (!items?.length) return []
    const shown = key === 'history' ? items.slice(0, HISTORY_SHOWN) : items
    return [{ key, label: GROUP_LABELS[key], items: shown, more: items.length - shown.length }]
  })
}

export function searchDayLabel(day: string | null | undefined, today: string): string {
  if (!day) return ''
  if (day === today) return say('days.today')
  if (day === addDays(today, -1)) return say('days.yesterday')
  if (day === addDays(today, 1)) return say('days.tomorrow')
  const [, month, date] = day.split('-').map(Number)
  return say('days.other', { month, day: date })
}

export const SEARCH_STATUS_LABELS: Readonly<Record<string, string>> = catalogueLabels('todo.search.statuses', ['pending', 'in-progress', 'completed', 'cancelled'])

export function searchPriorityBadge(hit: Pick<SearchHit, 'priority' | 'isImportant'>): { label: string; color: string } | null {
  if (hit.isImportant && hit.priority === 1) return { label: say('priorities.urgent-important'), color: '#ef4444' }
  if (hit.isImportant) return { label: say('priorities.important-not-urgent'), color: '#3b82f6' }
  if (hit.priority === 1) return { label: say('priorities.urgent-not-important'), color: '#eab308' }
  if ((hit.priority ?? 0) > 1) return { label: say('priorities.not-urgent-not-important'), color: '#94a3b8' }
  return null
}

export interface SearchHitRoute {
  path: string
  query: Record<string, string>
}

export function searchHitRoute(hit: SearchHit, group: SearchGroupKey): SearchHitRoute {
  const highlight = String(hit.id)
  switch (group) {
    case 'today':
      return { path: '/todo', query: { date: hit.taskDate ?? '', highlight } }
    case 'inbox':
      return { path: '/inbox', query: { highlight } }
    case 'week':
      return { path: '/week', query: { highlight } }
    case 'history':
      return { path: '/todo-history', query: { highlight } }
  }
}
