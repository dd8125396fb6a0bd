// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

const backend = vi.hoisted(() => ({
  token: 'tok' as string | null,
  todos: {} as Record<string, unknown>,
  requests: [] as string[],
}))
vi.mock('@/core/session/tokenStorage', () => ({ getToken: () => backend.token }))
vi.mock('@/core/api/fetchClient', () => ({
  fetchClient: {
    request: async (path: string) => {
      backend.requests.push(path)
      const date = new URLSearchParams(path.split('?')[1]).get('taskDate')!
      const answer = backend.todos[date]
      if (answer instanceof Error) throw answer
      return answer ?? []
    },
  },
}))

import { setUserZoneSource } from '@/core/time/userTimezone'
import { resetRemindersForTests, useReminders } from './useReminders'

/** A wall time on the device clock, which is the user's zone while nobody has set one. */
function at(day: number, hour: number, minute: number): void {
  vi.setSystemTime(new Date(2026, 9, day, hour, minute))
}

const ids = (items: readonly { id: string }[]) => items.map((i) => i.id)

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] })
  localStorage.clear()
  backend.token = 'tok'
  backend.todos = {}
  backend.requests = []
  setUserZoneSource(null)
  resetRemindersForTests()
})
afterEach(() => {
  vi.useRealTimers()
  setUserZoneSource(null)
})

describe('daily reminders', () => {
  it.each([
    [11, 29, []],
    [11, 30, ['noon_2026-10-20']],
    [14, 0, ['noon_2026-10-20']],
    [14, 1, []],
    [20, 59, []],
    [21, 0, ['night_2026-10-20']],
    [23, 30, ['night_2026-10-20']],
    [23, 31, []],
  ])('at %i:%i shows %j', (hour, minute, expected) => {
    at(20, hour, minute)
    const { reminderItems, checkReminders } = useReminders()
    checkReminders()
    expect(ids(reminderItems.value)).toEqual(expected)
  })

  it('does not bring a dismissed noon reminder back today, and shows a new one tomorrow', () => {
    const { reminderItems, checkReminders, dismissReminder } = useReminders()
    at(20, 12, 0)
    checkReminders()
    dismissReminder('noon_2026-10-20')
    expect(reminderItems.value).toEqual([])
    at(20, 13, 0)
    checkReminders()
    expect(reminderItems.value).toEqual([])
    at(21, 11, 30)
    checkReminders()
    expect(ids(reminderItems.value)).toEqual(['noon_2026-10-21'])
  })

  it('forgets dismissals older than yesterday', () => {
    localStorage.setItem('bv_reminder_dismissed', JSON.stringify(['noon_2026-10-17', 'night_2026-10-19', 'todo_night_2026-10-18_4']))
    at(20, 12, 0)
    useReminders().dismissReminder('noon_2026-10-20')
    expect(JSON.parse(localStorage.getItem('bv_reminder_dismissed')!)).toEqual(['night_2026-10-19', 'noon_2026-10-20'])
  })

  it('follows the settings, stored and saved', () => {
    localStorage.setItem('bv_reminder_settings', JSON.stringify({ noon: false }))
    at(20, 12, 0)
    const reminders = useReminders()
    reminders.checkReminders()
    expect(reminders.reminderItems.value).toEqual([])
    expect(reminders.reminderSettings.value).toEqual({ enabled: true, noon: false, night: true })
    reminders.saveReminderSettings({ enabled: true, noon: true, night: true })
    expect(ids(reminders.reminderItems.value)).toEqual(['noon_2026-10-20'])
    reminders.saveReminderSettings({ enabled: false, noon: true, night: true })
    expect(reminders.reminderItems.value).toEqual([])
  })

  it('cuts the day in the user\'s zone, not the device\'s', () => {
    setUserZoneSource(() => ({ timezone: 'Asia/Tokyo' }))
    vi.setSystemTime(new Date('2026-10-20T04:30:00Z'))
    const { reminderItems, checkReminders } = useReminders()
    checkReminders()
    expect(ids(reminderItems.value)).toEqual(['noon_2026-10-20'])
    setUserZoneSource(() => ({ timezone: 'America/Los_Angeles' }))
    checkReminders()
    expect(ids(reminderItems.value)).toEqual(['night_2026-10-19'])
  })
})

describe('todo reminders', () => {
  it('shows one reminder per open todo of today at 22:00 and drops a completed one at the next check', async () => {
    backend.todos['2026-10-20'] = [
      { id: 4, title: '写周报', status: 'pending' },
      { id: 9, title: '', status: 'in-progress' },
      { id: 5, title: '已完成', status: 'completed' },
      { id: '6', title: '坏数据', status: 'pending' },
    ]
    at(20, 22, 0)
    const { todoReminderItems, checkTodoReminders } = useReminders()
    await checkTodoReminders()
    expect(todoReminderItems.value).toEqual([
      { id: 'todo_night_2026-10-20_4', title: '待办收尾提醒', content: '「写周报」今天还未完成，点击查看任务。', route: '/todo?date=2026-10-20&highlight=4', icon: 'bi-check2-square' },
      { id: 'todo_night_2026-10-20_9', title: '待办收尾提醒', content: '「未命名待办」今天还未完成，点击查看任务。', route: '/todo?date=2026-10-20&highlight=9', icon: 'bi-check2-square' },
    ])

    backend.todos['2026-10-20'] = [{ id: 9, title: '', status: 'in-progress' }]
    await checkTodoReminders()
    expect(ids(todoReminderItems.value)).toEqual(['todo_night_2026-10-20_9'])
  })

  it('checks yesterday\'s todos in the morning, leading to yesterday', async () => {
    backend.todos['2026-10-19'] = [{ id: 3, title: '读书', status: 'pending' }]
    at(20, 9, 0)
    const { todoReminderItems, checkTodoReminders } = useReminders()
    await checkTodoReminders()
    expect(todoReminderItems.value).toEqual([
      expect.objectContaining({ id: 'todo_morning_2026-10-20_3', content: '「读书」昨天尚未完成，点击查看任务。', route: '/todo?date=2026-10-19&highlight=3' }),
    ])
  })

  it.each([
    ['outside both windows', () => at(20, 12, 0)],
    ['without a session', () => { at(20, 22, 0); backend.token = null }],
    ['when switched off', () => { at(20, 22, 0); localStorage.setItem('bv_todo_reminder_settings', '{"enabled":false}') }],
    ['when the night check is off', () => { at(20, 22, 0); localStorage.setItem('bv_todo_reminder_settings', '{"nightCheck":false}') }],
  ])('asks for nothing %s', async (_name, arrange) => {
    arrange()
    backend.todos['2026-10-20'] = [{ id: 4, title: 'x', status: 'pending' }]
    const { todoReminderItems, checkTodoReminders } = useReminders()
    await checkTodoReminders()
    expect(todoReminderItems.value).toEqual([])
    expect(backend.requests).toEqual([])
  })

  it('gives no reminders when the todo request fails', async () => {
    backend.todos['2026-10-20'] = new Error('500')
    at(20, 22, 0)
    const { todoReminderItems, checkTodoReminders } = useReminders()
    await checkTodoReminders()
    expect(todoReminderItems.value).toEqual([])
  })

  it('empties the list at once when the token changes and ignores the older check', async () => {
    backend.todos['2026-10-20'] = [{ id: 4, title: 'x', status: 'pending' }]
    at(20, 22, 0)
    const { todoReminderItems, checkTodoReminders, dismissReminder } = useReminders()
    await checkTodoReminders()
    expect(todoReminderItems.value).toHaveLength(1)

    backend.token = 'other'
    const first = checkTodoReminders()
    expect(todoReminderItems.value).toEqual([])
    backend.todos['2026-10-20'] = [{ id: 8, title: 'y', status: 'pending' }]
    const second = checkTodoReminders()
    await Promise.all([first, second])
    expect(ids(todoReminderItems.value)).toEqual(['todo_night_2026-10-20_8'])

    dismissReminder('todo_night_2026-10-20_8')
    await checkTodoReminders()
    expect(todoReminderItems.value).toEqual([])
  })
})
