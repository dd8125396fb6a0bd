import { localStore } from '@/core/storage/safeStorage'
import type { ReminderSettings, TodoReminderSettings } from './reminderSchedule'

export const REMINDER_SETTINGS_KEY = 'bv_reminder_settings'
export const TODO_REMINDER_SETTINGS_KEY = 'bv_todo_reminder_settings'
export const DISMISSED_KEY = 'bv_reminder_dismissed'

export const DEFAULT_REMINDER_SETTINGS: ReminderSettings = { enabled: true, noon: true, night: true }
export const DEFAULT_TODO_REMINDER_SETTINGS: TodoReminderSettings = { enabled: true, nightCheck: true, morningCheck: true }

const readJson = (key: string) => localStore.getJson(key)
// A refused write is ignored: the settings then last for this page.
const writeJson = (key: string, value: unknown) => void localStore.setJson(key, value)

/** Stored switches merged over the defaults; only booleans are taken. */
function mergeSettings<T extends object>(defaults: T, stored: unknown): T {
  const merged = { ...defaults }
  if (typeof stored !== 'object' || stored === null) return merged
  for (const key of Object.keys(defaults) as (keyof T)[]) {
    const value = (stored as Record<keyof T, unknown>)[key]
    if (typeof value === 'boolean') merged[key] = value as T[keyof T]
  }
  return merged
}

export const readReminderSettings = () => mergeSettings(DEFAULT_REMINDER_SETTINGS, readJson(REMINDER_SETTINGS_KEY))
export const readTodoReminderSettings = () => mergeSettings(DEFAULT_TODO_REMINDER_SETTINGS, readJson(TODO_REMINDER_SETTINGS_KEY))
export const writeReminderSettings = (settings: ReminderSettings) => writeJson(REMINDER_SETTINGS_KEY, settings)
export const writeTodoReminderSettings = (settings: TodoReminderSettings) => writeJson(TODO_REMINDER_SETTINGS_KEY, settings)

export function readDismissed(): string[] {
  const stored = readJson(DISMISSED_KEY)
  return Array.isArray(stored) ? stored.filter((id): id is string => typeof id === 'string') : []
}

export const writeDismissed = (ids: string[]) => writeJson(DISMISSED_KEY, ids)
