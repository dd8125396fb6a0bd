// Quick buttons without Vue: their shape as the service answers it, the flat icon set, the preset
// duration label and the dates a click touches.
import { addDays } from '@/core/time/calendarMath'

export interface QuickButton {
  id: number
  icon: string
  name: string
  tags: string[]
  startTime: string
  endTime: string
  useTimeRange: boolean
  sortOrder: number
  rating: number
}

export const DEFAULT_ICON = '⚡'
export const NAME_MAX = 50
export const BUTTON_TAGS_MAX = 5
export const MOST_USED_TAGS = 5

// Each class spelled whole, so the icon font's unused glyphs can be found by a search of the source.
export const FLAT_ICONS: Readonly<Record<string, { className: string; label: string }>> = {
  svg01: { className: 'bi-clock', label: '时间' },
  svg02: { className: 'bi-alarm', label: '闹钟' },
  svg03: { className: 'bi-stopwatch', label: '专注' },
  svg04: { className: 'bi-calendar3', label: '日程' },
  svg05: { className: 'bi-briefcase', label: '工作' },
  svg06: { className: 'bi-laptop', label: '电脑' },
  svg07: { className: 'bi-journal-code', label: '编程' },
  svg08: { className: 'bi-book', label: '阅读' },
  svg09: { className: 'bi-car-front', label: '开车' },
  svg10: { className: 'bi-bicycle', label: '骑行' },
  svg11: { className: 'bi-bus-front', label: '公交' },
  svg12: { className: 'bi-house-door', label: '居家' },
  svg13: { className: 'bi-cup-hot', label: '饮品' },
  svg14: { className: 'bi-egg-fried', label: '吃饭' },
  svg15: { className: 'bi-basket', label: '买菜' },
  svg16: { className: 'bi-cart', label: '购物' },
  svg17: { className: 'bi-heart-pulse', label: '健康' },
  svg18: { className: 'bi-activity', label: '运动' },
  svg19: { className: 'bi-person-walking', label: '散步' },
  svg20: { className: 'bi-controller', label: '游戏' },
  svg21: { className: 'bi-music-note-beamed', label: '音乐' },
  svg22: { className: 'bi-camera', label: '拍照' },
  svg23: { className: 'bi-moon-stars', label: '睡眠' },
}

const CLOCK = /^([01]\d|2[0-3]):([0-5]\d)$/

export const isClock = (value: string) => CLOCK.test(value)

function minuteOf(clock: string): number | null {
  const m = CLOCK.exec(clock)
  return m ? Number(m[1]) * 60 + Number(m[2]) : null
}

/** Minutes of the preset range, an end before the start counting as the next day; null when unreadable. */
export function presetMinutes(button: Pick<QuickButton, 'startTime' | 'endTime'>): number | null {
  const start = minuteOf(button.startTime)
  const end = minuteOf(button.endTime)
  if (start === null || end === null) return null
  return end < start ? end + 1440 - start : end - start
}

/** "{h}h{m}m", "{h}h" or "{m}m"; the two times joined by "-" when they do not read. */
export function durationLabel(button: Pick<QuickButton, 'startTime' | 'endTime'>): string {
  const minutes = presetMinutes(button)
  if (minutes === null) return `${button.startTime}-${button.endTime}`
  const h = Math.floor(minutes / 60)
  const m = minutes % 60
  if (h === 0) return `${m}m`
  return m === 0 ? `${h}h` : `${h}h${m}m`
}

/** The date clicked, and the next one when the range crosses midnight. */
export function touchedDates(button: Pick<QuickButton, 'startTime' | 'endTime'>, date: string): string[] {
  const start = minuteOf(button.startTime)
  const end = minuteOf(button.endTime)
  return start !== null && end !== null && end < start ? [date, addDays(date, 1)] : [date]
}

/** A button as the service answered it; anything unusable is dropped rather than drawn wrong. */
export function readButtons(data: unknown): QuickButton[] {
  const list = (data as { buttons?: unknown } | null)?.buttons
  if (!Array.isArray(list)) return []
  return list
    .filter((b): b is QuickButton => typeof b === 'object' && b !== null && typeof b.id === 'number' && typeof b.name === 'string')
    .map((b) => ({
      ...b,
      icon: typeof b.icon === 'string' && b.icon ? b.icon : DEFAULT_ICON,
      tags: Array.isArray(b.tags) ? b.tags.filter((t): t is string => typeof t === 'string') : [],
      useTimeRange: b.useTimeRange !== false,
      sortOrder: Number.isFinite(b.sortOrder) ? b.sortOrder : 0,
    }))
    .sort((a, b) => a.sortOrder - b.sortOrder || a.id - b.id)
}

/** The editor's tag list: the most used first (up to five), the rest by root colour and name. */
export function editorTagOrder(
  registry: readonly string[],
  ranking: readonly { tag: string; count?: number }[],
  sortRest: (tags: readonly string[]) => string[],
): { mostUsed: string[]; rest: string[] } {
  const known = new Set(registry)
  const mostUsed = [...ranking]
    .filter((r) => known.has(r.tag))
    .sort((a, b) => (b.count ?? 0) - (a.count ?? 0))
    .slice(0, MOST_USED_TAGS)
    .map((r) => r.tag)
  const rest = sortRest(registry.filter((t) => !mostUsed.includes(t)))
  return { mostUsed, rest }
}
