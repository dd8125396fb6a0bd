// Local reminders: which are due at a minute of the day. Pure, so the windows can be tested as a table.
import type { DayClock } from './dayClock'

export interface ReminderItem {
  id: string
  title: string
  content: string
  route: string
  icon: string
}

export interface ReminderSettings {
  enabled: boolean
  noon: boolean
  night: boolean
}

export interface TodoReminderSettings {
  enabled: boolean
  nightCheck: boolean
  morningCheck: boolean
}

export interface OpenTodo {
  id: number
  title: string
}

const inWindow = (minute: number, from: number, to: number) => minute >= from && minute <= to

const dailyReminders = [
  {
    prefix: 'noon_',
    from: 690,
    to: 840,
    setting: 'noon',
    title: '午间提醒',
    content: '记得记录今天上午的时间哦，别让上午的努力悄悄溜走！',
    icon: 'bi-sun',
  },
  {
    prefix: 'night_',
    from: 1260,
    to: 1410,
    setting: 'night',
    title: '睡前提醒',
    content: '睡前别忘了记录今天的时间，顺便写几句复盘感受！',
    icon: 'bi-moon-stars-fill',
  },
] as const

export function dueDailyReminders(settings: ReminderSettings, clock: DayClock, dismissed: ReadonlySet<string>): ReminderItem[] {
  if (!settings.enabled) return []
  return dailyReminders
    .filter((r) => settings[r.setting] && inWindow(clock.minute, r.from, r.to))
    .map((r) => ({ id: `${r.prefix}${clock.date}`, title: r.title, content: r.content, route: '/app', icon: r.icon }))
    .filter((item) => !dismissed.has(item.id))
}

export interface TodoCheck {
  /** The check's own id for the day; item ids extend it with the todo id. */
  dayId: string
  /** The day whose open todos are checked. */
  todoDate: string
  title: string
  icon: string
  content: (title: string) => string
}

const todoChecks = [
  {
    prefix: 'todo_night_',
    from: 1320,
    to: 1410,
    setting: 'nightCheck',
    day: 'today',
    title: '待办收尾提醒',
    icon: 'bi-check2-square',
    content: (t: string) => `「${t}」今天还未完成，点击查看任务。`,
  },
  {
    prefix: 'todo_morning_',
    from: 540,
    to: 630,
    setting: 'morningCheck',
    day: 'yesterday',
    title: '昨日遗留提醒',
    icon: 'bi-clock-history',
    content: (t: string) => `「${t}」昨天尚未完成，点击查看任务。`,
  },
] as const

export function dueTodoChecks(settings: TodoReminderSettings, clock: DayClock, dismissed: ReadonlySet<string>): TodoCheck[] {
  if (!settings.enabled) return []
  return todoChecks
    .filter((c) => settings[c.setting] && inWindow(clock.minute, c.from, c.to))
    .map((c) => ({
      dayId: `${c.prefix}${clock.date}`,
      todoDate: c.day === 'today' ? clock.date : clock.yesterday,
      title: c.title,
      icon: c.icon,
      content: c.content,
    }))
    .filter((check) => !dismissed.has(check.dayId))
}

export function todoReminderItem(check: TodoCheck, todo: OpenTodo): ReminderItem {
  return {
    id: `${check.dayId}_${todo.id}`,
    title: check.title,
    content: check.content(todo.title),
    route: `/todo?date=${check.todoDate}&highlight=${todo.id}`,
    icon: check.icon,
  }
}

/** Dismissed ids carry their date; only today's and yesterday's are worth keeping. */
export function pruneDismissed(ids: readonly string[], clock: DayClock): string[] {
  return ids.filter((id) => id.includes(clock.date) || id.includes(clock.yesterday))
}
