// "专注任务用时": the period's focus records merged by what they were for.
import { parseTimeValue } from '@/core/time/offsetRule'
import type { StoreRecord } from '@/features/capture/records/timeRecord.store'
import type { Todo } from '@/features/todos/todoTypes'
import '../analyticsTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { dateInZone } from '../analyticsPeriods'

const NAMED = /^\s*(?:待办|专注)\s*[：:]\s*(.+)$/
export const STANDALONE = '独立专注'

export interface FocusItem {
  title: string
  occurrences: number
  sessions: number
  minutes: number
  average: number
}

const clean = (text: string) => text.trim().replace(/\s+/g, ' ')

export function focusStatistics(records: readonly StoreRecord[], todos: readonly Todo[], zone: string) {
  const titles = new Map(todos.map((t) => [t.id, t.title]))
  const items = new Map<string, { title: string; occurrences: Set<string>; sessions: number; ms: number }>()
  for (const r of records) {
    const named = NAMED.exec(r.content ?? '')
    const isFocus = r.import_source === 'focus_timer' || (!r.import_source && r.todo_id != null && named !== null)
    if (!isFocus) continue
    const ms = parseTimeValue(r.end_time) - parseTimeValue(r.start_time)
    if (!(ms > 0)) continue
    const fromTodo = r.todo_id != null ? titles.get(r.todo_id) : undefined
    const title = clean(named?.[1] ?? '') || (fromTodo ? clean(fromTodo) : '') || STANDALONE
    const standalone = title === STANDALONE
    const key = standalone ? STANDALONE : title.toLowerCase()
    const day = dateInZone(parseTimeValue(r.start_time), zone)
    const occurrence = r.todo_id != null ? `todo:${r.todo_id}:${day}` : standalone ? `record:${r.id}` : `title:${day}`
    const item = items.get(key) ?? { title, occurrences: new Set<string>(), sessions: 0, ms: 0 }
    item.occurrences.add(occurrence)
    item.sessions++
    item.ms += ms
    items.set(key, item)
  }
  const list: FocusItem[] = [...items.values()].map((i) => {
    const minutes = Math.round(i.ms / 60_000)
    return { title: i.title, occurrences: i.occurrences.size, sessions: i.sessions, minutes, average: Math.round(minutes / i.occurrences.size) }
  }).sort((a, b) => b.minutes - a.minutes || a.title.localeCompare(b.title, 'zh-CN'))
  const minutes = list.reduce((s, i) => s + i.minutes, 0)
  const occurrences = list.reduce((s, i) => s + i.occurrences, 0)
  return { items: list, minutes, kinds: list.length, average: occurrences ? Math.round(minutes / occurrences) : 0 }
}

/** "{n} 分钟" under an hour, else "{h} 小时" or "{h} 小时 {m} 分钟". */
export function focusMinutesText(minutes: number): string {
  const say = (key: string, values: Record<string, unknown>) => appI18n.global.t(`analytics.todo.focus.duration.${key}`, values)
  if (minutes < 60) return say('minutes', { minutes })
  const h = Math.floor(minutes / 60)
  const m = minutes % 60
  return m ? say('hoursMinutes', { hours: h, minutes: m }) : say('hours', { hours: h })
}
