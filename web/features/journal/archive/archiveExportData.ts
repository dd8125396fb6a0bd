// The export input of archive entries: imprint documents without records.
import type { ExportData, ExportTheme } from '../export/exportData'
import type { ArchiveEntry } from './archiveEntries'

export type ThemeLookup = (date: string) => { theme: string; level: number | null } | null

/** `dateRange` of a set of days: the single date, else the earliest and latest joined by " ~ ". */
export function rangeOfDates(dates: readonly string[]): string {
  const sorted = [...dates].sort()
  if (sorted.length <= 1) return sorted[0] ?? ''
  return `${sorted[0]} ~ ${sorted[sorted.length - 1]}`
}

export function imprintExportData(entries: readonly ArchiveEntry[], themeOf: ThemeLookup, dateRange: string, exportTime: string): ExportData {
  const themes: Record<string, ExportTheme> = {}
  for (const e of entries) {
    const t = themeOf(e.date)
    if (t?.theme) themes[e.date] = { theme: t.theme, level: t.level }
  }
  return {
    timeRecords: [],
    reviews: entries.map((e) => ({
      date: e.date, content: e.content, plainContent: e.plainContent, wordCount: e.wordCount, createdAt: e.createdAt, updatedAt: e.updatedAt,
    })),
    themes, dateRange, exportTime, totalRecords: 0, totalReviews: entries.length, documentKind: 'imprint',
  }
}

export type ArchiveRange = 'week' | 'month' | 'year' | 'all'
/** The ranges of a full export, in menu order. */
export const ARCHIVE_RANGES: readonly ArchiveRange[] = ['week', 'month', 'year', 'all']
// The exported documents and their file names are Chinese whatever the interface language.
export const RANGE_LABELS: Record<ArchiveRange, string> = { week: '本周', month: '本月', year: '本年', all: '全部' }

/** The entries of a range of the whole archive, counted from today. */
export function entriesInRange(entries: readonly ArchiveEntry[], range: ArchiveRange, today: string, monday: string): ArchiveEntry[] {
  if (range === 'all') return [...entries]
  const from = range === 'week' ? monday : range === 'month' ? `${today.slice(0, 8)}01` : `${today.slice(0, 5)}01-01`
  return entries.filter((e) => e.date >= from && e.date <= today)
}
