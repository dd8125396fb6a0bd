// The left column of the weekly journal: the service's list with the current week always present.
import type { WeeklyJournalListItem } from './weeklyJournalsApi'
import { isoWeek } from './weekMath'

export interface CurrentWeekFields {
  theme: string
  score: number | null
}

/** Newest first, with a draft placeholder for the current week when the service has none. */
export function journalListEntries(
  list: readonly WeeklyJournalListItem[],
  currentMonday: string,
  current: CurrentWeekFields | null,
): WeeklyJournalListItem[] {
  const entries = [...list]
  if (!entries.some((e) => e.weekStart === currentMonday)) {
    entries.push({
      weekStart: currentMonday, status: 'draft', theme: current?.theme ?? '', score: current?.score ?? null,
      wordCount: 0, excerpt: '', vowsFilled: 0,
    })
  }
  return entries.sort((a, b) => b.weekStart.localeCompare(a.weekStart))
}

/** "{year}年" and "{n} 周已归档": the first entry's ISO week-year and its published entries. */
export function archiveHeading(entries: readonly WeeklyJournalListItem[]): { year: number; archived: number } | null {
  const first = entries[0]
  if (!first) return null
  const year = isoWeek(first.weekStart).year
  const archived = entries.filter((e) => e.status === 'published' && isoWeek(e.weekStart).year === year).length
  return { year, archived }
}
