// @vitest-environment happy-dom
import { mount } from '@vue/test-utils'
import { describe, expect, it, vi } from 'vitest'
import { appI18n } from '@/core/i18n/appI18n'
import SettingsHabitGroup from './SettingsHabitGroup.vue'

const reminders = vi.hoisted(() => ({
  saveReminderSettings: vi.fn(),
  saveTodoReminderSettings: vi.fn(),
}))

vi.mock('@/core/notifications/useReminders', async () => {
  const { ref: vueRef } = await import('vue')
  const records = vueRef({ enabled: true, noon: false })
  const todos = vueRef({ enabled: false, nightCheck: true, morningCheck: false })
  return {
    useReminders: () => ({
      reminderSettings: records,
      todoReminderSettings: todos,
      saveReminderSettings: (next: typeof records.value) => { reminders.saveReminderSettings(next); records.value = next },
      saveTodoReminderSettings: (next: typeof todos.value) => { reminders.saveTodoReminderSettings(next); todos.value = next },
    }),
  }
})

const box = (wrapper: ReturnType<typeof mount>, label: string) => wrapper.findAll('label').find((l) => l.text().startsWith(label))?.find('input')

describe('the habit group', () => {
  it('shows bedtime as on unless stored otherwise, and saves each switch with the whole object', async () => {
    const wrapper = mount(SettingsHabitGroup, { global: { plugins: [appI18n] } })
    expect((box(wrapper, '睡前提醒')!.element as HTMLInputElement).checked).toBe(true)
    await box(wrapper, '午间提醒')!.setValue(true)
    expect(reminders.saveReminderSettings).toHaveBeenLastCalledWith({ enabled: true, noon: true, night: true })
    expect(box(wrapper, '晚间收尾提醒')).toBeUndefined()
    await box(wrapper, '启用待办提醒')!.setValue(true)
    expect(reminders.saveTodoReminderSettings).toHaveBeenLastCalledWith({ enabled: true, nightCheck: true, morningCheck: false })
    expect(box(wrapper, '晚间收尾提醒')).toBeDefined()
  })
})
