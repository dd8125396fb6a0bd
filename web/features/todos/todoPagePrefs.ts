// Display choices of the todo page kept in browser storage.
import type { SortMode } from './todoListOrder'

export type DisplayMode = 'list' | 'kanban' | 'quadrant'
export type DefaultView = 'today' | 'week'

const KEYS = {
  display: 'todo_display_mode',
  sort: 'todo_sort_mode',
  range: 'todo_time_range',
  defaultView: 'todo_default_view',
} as const

function read(key: string): string | null {
  try {
    return localStorage.getItem(key)
  } catch {
    return null
  }
}

function write(key: string, value: string): void {
  try {
    localStorage.setItem(key, value)
  } catch {
    // storage full or blocked: the choice lasts for this visit only
  }
}

const pick = <T extends string>(value: string | null, allowed: readonly T[], fallback: T): T =>
  allowed.includes(value as T) ? (value as T) : fallback

export const todoPagePrefs = {
  displayMode: () => pick<DisplayMode>(read(KEYS.display), ['list', 'kanban', 'quadrant'], 'list'),
  setDisplayMode: (mode: DisplayMode) => write(KEYS.display, mode),
  sortMode: () => pick<SortMode>(read(KEYS.sort), ['manual', 'priority', 'createdDesc', 'createdAsc', 'updatedDesc'], 'priority'),
  setSortMode: (mode: SortMode) => write(KEYS.sort, mode),
  markTodayRange: () => write(KEYS.range, 'today'),
  /** A stored "calendar" is read as "week" and written back so. */
  defaultView(): DefaultView {
    const stored = read(KEYS.defaultView)
    if (stored === 'calendar') write(KEYS.defaultView, 'week')
    return stored === 'week' || stored === 'calendar' ? 'week' : 'today'
  },
  setDefaultView: (view: DefaultView) => write(KEYS.defaultView, view),
  dismissedKey: (userId: number | null | undefined) => `todo_overdue_dismissed_${userId ?? 'anonymous'}`,
  overdueDismissedOn: (userId: number | null | undefined) => read(todoPagePrefs.dismissedKey(userId)),
  dismissOverdue: (userId: number | null | undefined, today: string) => write(todoPagePrefs.dismissedKey(userId), today),
  undismissOverdue(userId: number | null | undefined): void {
    try {
      localStorage.removeItem(todoPagePrefs.dismissedKey(userId))
    } catch {
      // nothing stored to remove
    }
  },
}
