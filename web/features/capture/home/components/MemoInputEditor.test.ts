// @vitest-environment happy-dom
import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import { appI18n } from '@/core/i18n/appI18n'
import MemoInputEditor from './MemoInputEditor.vue'

const editor = (lockedBecause: string | null) =>
  mount(MemoInputEditor, {
    props: { modelValue: '09:00-10:00 读书', rating: 0, canSave: true, saving: false, natural: false, lockedBecause },
    global: { plugins: [appI18n] },
  })

describe('the quick input', () => {
  it('is read-only while locked, says why, and asks for no save', async () => {
    const locked = editor('请先回答上方“进行中”记录的问题')
    const area = locked.get('textarea')
    expect(area.attributes('readonly')).toBeDefined()
    expect(locked.get('[data-testid="memo-lock"]').text()).toContain('请先回答上方“进行中”记录的问题')
    expect(locked.get('[data-testid="memo-save"]').attributes('disabled')).toBeDefined()
    await area.trigger('keydown', { key: 'Enter' })
    expect(locked.emitted('save')).toBeUndefined()
  })

  it('takes text and saves with Enter when not locked', async () => {
    const open = editor(null)
    expect(open.get('textarea').attributes('readonly')).toBeUndefined()
    expect(open.find('[data-testid="memo-lock"]').exists()).toBe(false)
    await open.get('textarea').trigger('keydown', { key: 'Enter' })
    expect(open.emitted('save')).toEqual([[{ text: '09:00-10:00 读书', images: [], rating: 0, linkedTodoId: null }]])
  })
})
