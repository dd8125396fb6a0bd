// The archive's pure rules: filters, paging, month groups, the gallery's grid and the derived texts.
import '../journalTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { addDays } from '@/core/time/calendarMath'
import type { ArchiveEntry } from './archiveEntries'

export const PAGE_SIZE = 200

export interface ArchiveFilter {
  year: number | null
  month: number | null
  search: string
}

/** Entries of the year and month filter whose title, long date or text holds the search (any case). */
export function filterEntries(
  entries: readonly ArchiveEntry[],
  { year, month, search }: ArchiveFilter,
  titleOf: (e: ArchiveEntry) => string,
  longDateOf: (date: string) => string,
): ArchiveEntry[] {
  const q = search.trim().toLowerCase()
  return entries.filter((e) => {
    if (year !== null && Number(e.date.slice(0, 4)) !== year) return false
    if (month !== null && Number(e.date.slice(5, 7)) !== month) return false
    if (!q) return true
    return [titleOf(e), longDateOf(e.date), e.plainContent].some((t) => t.toLowerCase().includes(q))
  })
}

/** Years newest first with their counts, and each year's count per month. */
export function yearCounts(entries: readonly ArchiveEntry[]): Array<{ year: number; count: number; months: number[] }> {
  const years = new Map<number, number[]>()
  for (const e of entries) {
    const y = Number(e.date.slice(0, 4))
    const months = years.get(y) ?? Array<number>(12).fill(0)
    months[Number(e.date.slice(5, 7)) - 1]! += 1
    years.set(y, months)
  }
  return [...years].sort((a, b) => b[0] - a[0]).map(([year, months]) => ({ year, months, count: months.reduce((a, b) => a + b, 0) }))
}

export const monthKey = (date: string) => date.slice(0, 7)

/** The keys of months that get a header: every month but the newest one shown. */
export function monthHeaders(visible: readonly ArchiveEntry[]): Map<string, number> {
  const counts = new Map<string, number>()
  for (const e of visible) counts.set(monthKey(e.date), (counts.get(monthKey(e.date)) ?? 0) + 1)
  const [newest] = counts.keys()
  counts.delete(newest ?? '')
  return counts
}

/** Whether the list entry has room for its word count beside the title. */
export function wordCountFits(title: string, withThumbnail: boolean, sidebarWidth: number): boolean {
  const width = [...title].reduce((sum, ch) => sum + (ch.charCodeAt(0) > 0xff ? 1 : 0.55), 0)
  const room = (withThumbnail ? 7.5 : 13.5) + (sidebarWidth > 320 ? (sidebarWidth - 320) / 22 : 0)
  return width <= room
}

export const readingMinutes = (words: number) => Math.max(1, Math.round(words / 300))

/** "1h05m", "45m"; empty for none. */
export function recordedTimeText(minutes: number): string {
  if (minutes <= 0) return ''
  const h = Math.floor(minutes / 60)
  const m = minutes % 60
  return h ? `${h}h${String(m).padStart(2, '0')}m` : `${m}m`
}

/** The "last updated" words: 今天, a weekday within six days, else the locale date. */
export function updateTimeText(value: string | undefined, today: string, zoneWall: (ms: number) => Date, locale = 'zh-CN'): string {
  const { t } = appI18n.global
  if (!value) return t('diary.days.unknown')
  const bare = /^\d{4}-\d{2}-\d{2}$/.test(value)
  const ms = Date.parse(bare ? `${value}T12:00:00Z` : value)
  if (Number.isNaN(ms)) return t('diary.days.badDate')
  const wall = bare ? new Date(ms) : zoneWall(ms)
  const date = wall.toISOString().slice(0, 10)
  const time = bare ? '' : ` ${wall.toISOString().slice(11, 16)}`
  if (date === today) return `${t('diary.days.today')}${time}`
  for (let back = 1; back <= 6; back++) if (date === addDays(today, -back)) return `${t(`diary.days.longWeekdays.${wall.getUTCDay()}`)}${time}`
  return new Date(`${date}T00:00:00Z`).toLocaleDateString(locale, { timeZone: 'UTC' })
}

/**
 * The gallery's row height: (100 % of the grid's width − G) / S clamped to [A, B] px, for c columns.
 * A percentage in a row track would be of the grid's height, so the width comes from the chapter,
 * which is a size container (`cqw`).
 */
export function galleryRowHeight(columns: number): string {
  const bounds: Record<number, [number, number]> = { 1: [300, 520], 2: [260, 420], 3: [210, 340], 4: [178, 300], 5: [154, 260], 6: [136, 240] }
  const c = Math.min(6, Math.max(1, Math.round(columns)))
  const [a, b] = bounds[c]!
  const gap = (c - 1) * 13
  const s = (c / 0.72).toFixed(4)
  return `clamp(${a}px, calc((100cqw - ${gap}px) / ${s}), ${b}px)`
}

export interface GalleryChapter {
  key: string
  year: number
  month: number
  entries: ArchiveEntry[]
  words: number
}

export function galleryChapters(visible: readonly ArchiveEntry[]): GalleryChapter[] {
  const chapters: GalleryChapter[] = []
  for (const e of visible) {
    const key = monthKey(e.date)
    let chapter = chapters[chapters.length - 1]
    if (chapter?.key !== key) chapters.push((chapter = { key, year: Number(key.slice(0, 4)), month: Number(key.slice(5)), entries: [], words: 0 }))
    chapter.entries.push(e)
    chapter.words += e.wordCount || 0
  }
  return chapters
}
