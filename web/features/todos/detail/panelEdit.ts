// The detail panel's edit state and the changes its `saved` event carries.
import { getUserTimezone } from '@/core/time'
import { toServiceClock, toUserWall } from '../serviceClock'
import { tagsOf, type RepeatType, type Todo, type TodoBody } from '../todoTypes'

export interface PanelEdit {
  title: string
  description: string
  tags: string[]
  plannedStartTime: string
  plannedEndTime: string
  isRecurring: boolean
  repeatDays: number[]
  repeatType: RepeatType
}

export function panelEditOf(todo: Todo, zone = getUserTimezone()): PanelEdit {
  return {
    title: todo.title ?? '',
    description: todo.description ?? '',
    tags: tagsOf(todo),
    plannedStartTime: toUserWall(todo.plannedStartTime, zone),
    plannedEndTime: toUserWall(todo.plannedEndTime, zone),
    isRecurring: todo.isRecurring === true,
    repeatDays: [...(todo.repeatDays ?? [])],
    repeatType: todo.repeatType ?? null,
  }
}

/** The `saved` payload, or null when the title is empty (nothing is saved then). */
export function panelChanges(edit: PanelEdit, zone = getUserTimezone()): TodoBody | null {
  const title = edit.title.trim()
  if (!title) return null
  const changes: TodoBody = {
    title,
    tags: [...edit.tags],
    tag: edit.tags[0] ?? '',
    isRecurring: edit.isRecurring,
    repeatDays: edit.isRecurring ? [...edit.repeatDays] : null,
    repeatType: edit.isRecurring ? edit.repeatType ?? 'weekly' : null,
  }
  if (edit.description.trim()) changes.description = edit.description.trim()
  if (edit.plannedStartTime) changes.plannedStartTime = toServiceClock(edit.plannedStartTime, zone)
  if (edit.plannedEndTime) changes.plannedEndTime = toServiceClock(edit.plannedEndTime, zone)
  return changes
}

/** The date button's label: "安排到…" without a valid day; today with "今天"; else the long date. */
export function panelDateLabel(day: string | null | undefined, today: string, locale: string): string {
  if (!day || !/^\d{4}-\d{2}-\d{2}$/.test(day)) return '安排到…'
  const [y, m, d] = day.split('-').map(Number) as [number, number, number]
  const date = new Date(Date.UTC(y, m - 1, d))
  const sameYear = day.slice(0, 4) === today.slice(0, 4)
  const text = date.toLocaleDateString(locale, { month: 'long', day: 'numeric', ...(sameYear ? {} : { year: 'numeric' }), timeZone: 'UTC' })
  if (day !== today) return text
  return locale.startsWith('zh') ? `今天，${text}` : `今天, ${text}`
}
