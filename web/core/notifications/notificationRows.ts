// What the bell's panel and the community's inline list show for announcements and reminders.
import type { Announcement } from '@/core/api/services/notificationsApi'
import { parseTimeValue } from '@/core/time/offsetRule'
import type { ReminderItem } from './reminderSchedule'

const DAY_MS = 86_400_000
const PREVIEW_LENGTH = 60

export function previewText(content: string): string {
  const chars = Array.from(content ?? '')
  return chars.length > PREVIEW_LENGTH ? `${chars.slice(0, PREVIEW_LENGTH).join('')}…` : content ?? ''
}

function instant(value: string): number {
  try {
    return parseTimeValue(value)
  } catch {
    return NaN
  }
}

/** Hours and minutes within a day, "N 天前" within 30 days, else month and day. */
export function relativeDate(publishedAt: string, now: number, zone: string): string {
  const at = instant(publishedAt)
  if (Number.isNaN(at)) return ''
  const age = now - at
  if (age < DAY_MS) return new Intl.DateTimeFormat('zh-CN', { timeZone: zone, hour: '2-digit', minute: '2-digit', hourCycle: 'h23' }).format(at)
  const days = Math.floor(age / DAY_MS)
  if (days < 30) return `${days} 天前`
  return new Intl.DateTimeFormat('zh-CN', { timeZone: zone, month: 'long', day: 'numeric' }).format(at)
}

export function fullDate(publishedAt: string, zone: string): string {
  const at = instant(publishedAt)
  if (Number.isNaN(at)) return '日期待确认'
  return new Intl.DateTimeFormat('zh-CN', {
    timeZone: zone,
    year: 'numeric',
    month: '2-digit',
    day: '2-digit',
    hour: '2-digit',
    minute: '2-digit',
    hourCycle: 'h23',
  }).format(at)
}

export interface CenterRow {
  id: string
  title: string
  content: string
  icon: string
  publisher: string
  date: string
  unread: boolean
  actionable: boolean
  dismissible: boolean
}

export type BellSection = 'all' | 'announcements' | 'messages'

function reminderRow(prefix: string, item: ReminderItem): CenterRow {
  return { id: `${prefix}${item.id}`, title: item.title, content: item.content, icon: item.icon, publisher: '', date: '', unread: false, actionable: true, dismissible: true }
}

export function centerRows(
  reminders: readonly ReminderItem[],
  todoReminders: readonly ReminderItem[],
  announcements: readonly Announcement[],
  section: BellSection,
  zone: string,
): CenterRow[] {
  const rows = [
    ...reminders.map((item) => reminderRow('reminder:', item)),
    ...todoReminders.map((item) => reminderRow('todo:', item)),
    ...announcements.map((a) => ({
      id: `server:${a.id}`,
      title: a.title,
      content: a.content,
      icon: 'bi-megaphone',
      publisher: a.publisherName,
      date: fullDate(a.publishedAt, zone),
      unread: !a.isRead,
      actionable: false,
      dismissible: false,
    })),
  ]
  if (section === 'announcements') return rows.filter((row) => row.id.startsWith('server:'))
  if (section === 'messages') return rows.filter((row) => !row.id.startsWith('server:'))
  return rows
}

/** Splits a row id into its source and the id of the item behind it. */
export function rowSource(rowId: string): { kind: 'reminder' | 'todo' | 'server'; id: string } | undefined {
  const match = /^(reminder|todo|server):(.+)$/.exec(rowId)
  return match ? { kind: match[1] as 'reminder' | 'todo' | 'server', id: match[2]! } : undefined
}
