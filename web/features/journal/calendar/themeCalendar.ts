// The day-theme calendar's pure rules: month grids from Monday, seasons, navigation and the drag clamp.
import '../journalTexts'
import { appI18n } from '@/core/i18n/appI18n'

const pad = (n: number) => String(n).padStart(2, '0')

export const MONTH_NAMES = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October', 'November', 'December']

/** Empty cells before the first day (Monday first), then every day "YYYY-MM-DD". */
export function monthGrid(year: number, month: number): Array<string | null> {
  const first = new Date(Date.UTC(year, month - 1, 1)).getUTCDay() || 7
  const days = new Date(Date.UTC(year, month, 0)).getUTCDate()
  return [...Array<null>(first - 1).fill(null), ...Array.from({ length: days }, (_, i) => `${year}-${pad(month)}-${pad(i + 1)}`)]
}

/** Whole weeks: the month grid padded with blanks to a multiple of seven. */
export function wholeWeeks(year: number, month: number): Array<string | null> {
  const cells = monthGrid(year, month)
  while (cells.length % 7) cells.push(null)
  return cells
}

export function seasonOf(month: number): 'spring' | 'summer' | 'autumn' | 'winter' {
  if (month <= 3) return 'spring'
  if (month <= 6) return 'summer'
  return month <= 9 ? 'autumn' : 'winter'
}

export function shiftMonth(year: number, month: number, n: number): { year: number; month: number } {
  const m = year * 12 + (month - 1) + n
  return { year: Math.floor(m / 12), month: (m % 12) + 1 }
}

export function monthRange(year: number, month: number): [string, string] {
  const days = new Date(Date.UTC(year, month, 0)).getUTCDate()
  return [`${year}-${pad(month)}-01`, `${year}-${pad(month)}-${pad(days)}`]
}

/** The dialog's offset after a drag: 80 px stay inside the window on each side, the top between 0 and height − 60. */
export function clampDialog(
  offset: { x: number; y: number },
  box: { left: number; top: number; width: number },
  view: { width: number; height: number },
): { x: number; y: number } {
  const left = box.left + offset.x
  const top = box.top + offset.y
  const clampedLeft = Math.min(Math.max(left, 80 - box.width), view.width - 80)
  const clampedTop = Math.min(Math.max(top, 0), view.height - 60)
  return { x: offset.x + (clampedLeft - left), y: offset.y + (clampedTop - top) }
}

/** The tooltip of a titled day. */
export function dayTooltip(date: string, title: string, level: number | null): string {
  const { t } = appI18n.global
  const [year, month, day] = date.split('-').map(Number)
  const meaning = level && [1, 2, 3].includes(level) ? ` - ${t(`diary.day.meanings.${level}`)}` : ''
  return `${t('diary.calendar.tooltipDate', { year, month, day })}${meaning}\n${title}`
}
