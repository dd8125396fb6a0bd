// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { appI18n } from '@/core/i18n/appI18n'
import FeedbackThread from './FeedbackThread.vue'
import type { FeedbackThreadApi } from './feedbackApi'

vi.mock('@/core/notifications/useNotifications', () => ({ useNotifications: () => ({ refreshActivity: vi.fn() }) }))

const message = (id: number, senderKind: string, content: string) => ({ id, senderKind, content, createdAt: '2026-12-19T08:00:00Z' })

function fakeThread(): FeedbackThreadApi & { list: ReturnType<typeof vi.fn>; send: ReturnType<typeof vi.fn> } {
  return {
    list: vi.fn(async () => ({ feedback: { content: '导出的文件打不开' }, messages: [message(1, 'user', '打不开'), message(2, 'admin', '已修复')], nextPage: null })),
    send: vi.fn(async (_id: number, content: string) => message(3, 'user', content)),
  }
}

function mountThread(props: Record<string, unknown>) {
  const pinia = createPinia()
  setActivePinia(pinia)
  return mount(FeedbackThread, { props: { feedbackId: 42, ...props }, global: { plugins: [pinia, appI18n] } })
}

beforeEach(() => {
  document.body.innerHTML = ''
})

describe('FeedbackThread', () => {
  it.each([
    [false, ['我', '管理员']],
    [true, ['用户', '管理员']],
  ])('names the senders in the admin view %s as %j', async (admin, names) => {
    const api = fakeThread()
    const wrapper = mountThread({ admin, api, showOriginal: true })
    await flushPromises()
    expect(api.list).toHaveBeenCalledWith(42, 1)
    expect(wrapper.findAll('li strong').map((s) => s.text())).toEqual(names)
    expect(wrapper.find('blockquote').text()).toBe('导出的文件打不开')
  })

  it('sends the trimmed text, never only spaces, and reloads page 1', async () => {
    const api = fakeThread()
    const wrapper = mountThread({ api })
    await flushPromises()
    const send = wrapper.findAll('button').find((b) => b.text() === '发送')!
    await wrapper.find('textarea').setValue('   ')
    expect(send.attributes('disabled')).toBeDefined()
    await wrapper.find('textarea').setValue('  还是打不开  ')
    await send.trigger('click')
    await flushPromises()
    expect(api.send).toHaveBeenCalledWith(42, '还是打不开')
    expect(api.list).toHaveBeenCalledTimes(2)
    expect(wrapper.text()).toContain('已发送')
    expect(wrapper.emitted('sent')).toHaveLength(1)
  })
})
