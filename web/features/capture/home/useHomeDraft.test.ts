// @vitest-environment happy-dom
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { effectScope, nextTick, ref } from 'vue'
import { appI18n } from '@/core/i18n/appI18n'
import { useHomeDraft } from './useHomeDraft'

const t = (key: string, params?: Record<string, unknown>) => appI18n.global.t(key, params ?? {})

// One page of one tab: its input and the day it shows.
function page(today: string) {
  const text = ref('')
  const rating = ref(0)
  const day = ref(today)
  const kept = vi.fn((chosen: string) => (day.value = chosen))
  const scope = effectScope()
  const draft = scope.run(() => useHomeDraft({ userId: () => 7, text, rating, day: () => day.value, keepDay: kept, t }))!
  return { text, rating, day, kept, restore: draft.restore, close: () => scope.stop() }
}

beforeEach(() => {
  sessionStorage.clear()
  localStorage.clear()
  document.body.innerHTML = ''
})

describe('the kept draft', () => {
  it('typed on 03-10 and restored on 03-11 keeps 03-10 and says so', async () => {
    const before = page('2026-03-10')
    before.text.value = '09:00-10:00 读书'
    await nextTick()
    before.close()

    const after = page('2026-03-11')
    after.restore()
    expect(after.text.value).toBe('09:00-10:00 读书')
    expect(after.kept).toHaveBeenCalledWith('2026-03-10')
    expect(after.day.value).toBe('2026-03-10')
    expect(document.body.textContent).toContain('已恢复 3月10日 未保存的内容')
  })

  it('restored on its own day just comes back', async () => {
    const before = page('2026-03-10')
    before.text.value = '09:00-10:00 读书'
    before.rating.value = 3
    await nextTick()
    before.close()

    const after = page('2026-03-10')
    after.restore()
    expect([after.text.value, after.rating.value]).toEqual(['09:00-10:00 读书', 3])
    expect(after.kept).not.toHaveBeenCalled()
    expect(document.body.textContent).toContain('已恢复上次未保存的内容')
  })
})
