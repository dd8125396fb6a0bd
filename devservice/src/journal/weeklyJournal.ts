// Stored weekly journals and the facts of a week, computed from the user's records, todos and reviews.
import type { State } from '../state'
import { todosInRange } from '../todos/todoStore'
import { addDays, dayEnd, dayStart, isDate } from '../zoneTime'

export interface WeekFacts {
  recordDurationMin: number
  todoCompleted: number
  todoTotal: number
  diaryCoverDays: number
  wordCount: number
}

export interface StoredWeeklyJournal {
  userId: number
  weekStart: string
  theme: string
  content: string
  vows: string[]
  score: number | null
  aiDraft: string
  status: 'draft' | 'published'
  createdAt: string
  updatedAt: string
  publishedAt: string | null
  factSnapshot: WeekFacts | null
}

export type JournalFields = Pick<StoredWeeklyJournal, 'theme' | 'content' | 'vows' | 'score' | 'aiDraft'>

export const THEME_MAX = 200
export const CONTENT_MAX = 50_000
export const VOW_MAX = 500
export const VOWS_MAX = 10

/** A "YYYY-MM-DD" that is a Monday. */
export function isMonday(value: unknown): value is string {
  return isDate(value) && new Date(`${value}T12:00:00Z`).getUTCDay() === 1
}

/** The body's fields, or the reason they are refused. */
export function parseJournalFields(body: unknown): { value: JournalFields } | { message: string } {
  const b = (body ?? {}) as Record<string, unknown>
  const text = (v: unknown) => (v === undefined || v === null ? '' : v)
  const theme = text(b.theme)
  const content = text(b.content)
  const aiDraft = text(b.aiDraft)
  if (typeof theme !== 'string' || theme.length > THEME_MAX) return { message: `主题最多 ${THEME_MAX} 个字符` }
  if (typeof content !== 'string' || content.length > CONTENT_MAX) return { message: '周记内容过长' }
  if (typeof aiDraft !== 'string' || aiDraft.length > CONTENT_MAX) return { message: 'AI 草稿过长' }
  const vows = b.vows ?? []
  if (!Array.isArray(vows) || vows.length > VOWS_MAX) return { message: `承诺最多 ${VOWS_MAX} 条` }
  if (!vows.every((v) => typeof v === 'string' && v.length <= VOW_MAX)) return { message: `每条承诺最多 ${VOW_MAX} 个字符` }
  const score = b.score ?? null
  if (score !== null && !(Number.isInteger(score) && (score as number) >= 10 && (score as number) <= 100 && (score as number) % 10 === 0)) {
    return { message: '评分应为 10 到 100 之间的整十数' }
  }
  return { value: { theme, content, vows: (vows as string[]).filter((v) => v.trim() !== ''), score: score as number | null, aiDraft } }
}

export function weekFacts(state: State, userId: number, weekStart: string, zone: string): WeekFacts {
  const weekEnd = addDays(weekStart, 6)
  const from = dayStart(weekStart, zone)
  const to = dayEnd(weekEnd, zone)
  let ms = 0
  for (const r of state.recordsOf(userId)) {
    const start = Date.parse(r.startTime)
    const end = Date.parse(r.endTime)
    // Only the part of a record inside the week counts.
    const overlap = Math.min(end, to + 1) - Math.max(start, from)
    if (overlap > 0) ms += overlap
  }
  const todos = todosInRange(state, userId, weekStart, weekEnd).filter((t) => t.parentId === null && t.status !== 'cancelled')
  const reviews = [...state.dailyReviews.values()].filter((r) => r.userId === userId && r.date >= weekStart && r.date <= weekEnd)
  return {
    recordDurationMin: Math.round(ms / 60_000),
    todoCompleted: todos.filter((t) => t.status === 'completed').length,
    todoTotal: todos.length,
    diaryCoverDays: reviews.length,
    wordCount: reviews.reduce((sum, r) => sum + r.wordCount, 0),
  }
}

/** A draft of the week's summary made from its daily reviews; null when there are none. */
export function weeklyDraft(state: State, userId: number, weekStart: string): string | null {
  const weekEnd = addDays(weekStart, 6)
  const reviews = [...state.dailyReviews.values()]
    .filter((r) => r.userId === userId && r.date >= weekStart && r.date <= weekEnd)
    .sort((a, b) => a.date.localeCompare(b.date))
  if (reviews.length === 0) return null
  const lines = reviews.map((r) => `${r.date.slice(5)}：${r.plainContent.replace(/\s+/g, ' ').slice(0, 60)}`)
  return [`本周写下了 ${reviews.length} 天的复盘。`, ...lines, '下周继续保持记录的节奏。'].join('\n')
}

export function excerpt(content: string): string {
  const flat = content.replace(/\s+/g, ' ').trim()
  return flat.length > 80 ? `${flat.slice(0, 80)}…` : flat
}
