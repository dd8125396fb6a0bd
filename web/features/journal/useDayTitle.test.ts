// @vitest-environment happy-dom
import { createPinia, setActivePinia } from 'pinia'
import { effectScope, nextTick } from 'vue'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { apiClient } from '@/core/api/apiClient'
import { answerWith } from '@/core/api/fakeAdapter'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { useDayThemeStore } from './dayTheme.store'
import { useDayTitle } from './useDayTitle'

const DAY = '2025-03-05'

beforeEach(() => {
  setActivePinia(createPinia())
  vi.spyOn(NotificationManager, 'showError').mockReturnValue('')
})

/** A form on a day without a theme; the service echoes what is put. */
async function blankForm() {
  const sent = answerWith(apiClient, (req) => {
    if (req.method === 'GET') return { status: 404 }
    return { status: 200, data: req.method === 'PUT' ? req.data : {} }
  })
  const day = effectScope().run(() => useDayTitle(() => DAY))!
  await day.load()
  sent.length = 0
  return { day, sent }
}

describe('a day\'s title form', () => {
  it('shows a title stored while it was open, and saving keeps it instead of deleting it', async () => {
    const { day, sent } = await blankForm()
    // The automatic title after a save stores the day's theme behind the open form.
    await useDayThemeStore().setTheme(DAY, 'AI 起的标题', true, 0)
    await nextTick()
    expect([day.title.value, day.aiFlag.value]).toEqual(['AI 起的标题', true])

    sent.length = 0
    day.level.value = 2
    await day.save()
    expect(sent.map((r) => [r.method, r.data])).toEqual([['PUT', { theme: 'AI 起的标题', is_ai_generated: true, level: 2 }]])
  })

  it('keeps what the user typed when the stored theme changes meanwhile', async () => {
    const { day } = await blankForm()
    day.title.value = '我自己的'
    await useDayThemeStore().setTheme(DAY, '别处写的', false, 0)
    await nextTick()
    expect(day.title.value).toBe('我自己的')
  })
})
