// Local reminders computed in the page from the time of day and the user's open todos. The lists
// are shared by the page; they are recomputed on the bell's timer and when settings are saved.
import { readonly, ref } from 'vue'
import { AUTH_TOKEN } from '@/core/session/sessionKeys'
import { getToken } from '@/core/session/tokenStorage'
import { dayClock } from './dayClock'
import { loadOpenTodos } from './openTodos'
import {
  dueDailyReminders,
  dueTodoChecks,
  pruneDismissed,
  todoReminderItem,
  type ReminderItem,
  type ReminderSettings,
  type TodoReminderSettings,
} from './reminderSchedule'
import {
  readDismissed,
  readReminderSettings,
  readTodoReminderSettings,
  writeDismissed,
  writeReminderSettings,
  writeTodoReminderSettings,
} from './reminderStorage'

const reminderItems = ref<ReminderItem[]>([])
const todoReminderItems = ref<ReminderItem[]>([])
const reminderSettings = ref<ReminderSettings>(readReminderSettings())
const todoReminderSettings = ref<TodoReminderSettings>(readTodoReminderSettings())

let todoTicket = 0
let lastToken = ''

const currentToken = () => getToken(AUTH_TOKEN) ?? ''

function checkReminders(): void {
  reminderItems.value = dueDailyReminders(reminderSettings.value, dayClock(), new Set(readDismissed()))
}

async function checkTodoReminders(): Promise<void> {
  const ticket = ++todoTicket
  const token = currentToken()
  if (token !== lastToken) {
    todoReminderItems.value = []
    lastToken = token
  }
  if (!todoReminderSettings.value.enabled || !token) {
    todoReminderItems.value = []
    return
  }
  const clock = dayClock()
  const dismissed = new Set(readDismissed())
  const items: ReminderItem[] = []
  for (const check of dueTodoChecks(todoReminderSettings.value, clock, dismissed)) {
    for (const todo of await loadOpenTodos(check.todoDate)) {
      const item = todoReminderItem(check, todo)
      if (!dismissed.has(item.id)) items.push(item)
    }
  }
  if (ticket === todoTicket && currentToken() === token) todoReminderItems.value = items
}

function dismissReminder(id: string): void {
  const ids = readDismissed()
  if (!ids.includes(id)) ids.push(id)
  writeDismissed(pruneDismissed(ids, dayClock()))
  reminderItems.value = reminderItems.value.filter((item) => item.id !== id)
  todoReminderItems.value = todoReminderItems.value.filter((item) => item.id !== id)
}

function saveReminderSettings(settings: ReminderSettings): void {
  reminderSettings.value = { ...settings }
  writeReminderSettings(reminderSettings.value)
  checkReminders()
}

function saveTodoReminderSettings(settings: TodoReminderSettings): void {
  todoReminderSettings.value = { ...settings }
  writeTodoReminderSettings(todoReminderSettings.value)
}

export function useReminders() {
  reminderSettings.value = readReminderSettings()
  todoReminderSettings.value = readTodoReminderSettings()
  return {
    reminderItems: readonly(reminderItems),
    reminderSettings: readonly(reminderSettings),
    checkReminders,
    dismissReminder,
    saveReminderSettings,
    todoReminderItems: readonly(todoReminderItems),
    todoReminderSettings: readonly(todoReminderSettings),
    checkTodoReminders,
    saveTodoReminderSettings,
  }
}

export function resetRemindersForTests(): void {
  reminderItems.value = []
  todoReminderItems.value = []
  todoTicket = 0
  lastToken = ''
}
