// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { appI18n } from '@/core/i18n/appI18n'
import { useAssistantStore } from '@/core/stores/assistant'
import AssistantWidget from './AssistantWidget.vue'

const parse = vi.fn()
vi.mock('@/core/api/services/assistantApi', async (original) => ({
  ...(await original<typeof import('@/core/api/services/assistantApi')>()),
  assistantApi: { parse: (t: string) => parse(t), createRecord: vi.fn(), createTodo: vi.fn() },
}))

function open() {
  const wrapper = mount(AssistantWidget, { global: { plugins: [appI18n] }, attachTo: document.body })
  return wrapper
}

beforeEach(() => {
  setActivePinia(createPinia())
  parse.mockReset()
})

describe('the assistant widget', () => {
  it('greets once with the examples, and an example fills the input', async () => {
    const w = open()
    await w.find('.bv-assistant__fab').trigger('click')
    expect(w.text()).toContain('你好！说一句话')
    const example = w.findAll('.bv-assistant__chip').find((c) => c.text() === '明天下午3点开会')!
    await example.trigger('click')
    expect((w.find('textarea').element as HTMLTextAreaElement).value).toBe('明天下午3点开会')
    w.unmount()
  })

  it('shows the reply and a title from the service as text, never as markup', async () => {
    parse.mockResolvedValue({ reply: '<img src=x onerror=alert(1)>好的', items: [{ type: 'todo', typeCertainty: 'explicit', data: { title: '<b>开会</b>' } }] })
    const w = open()
    await w.find('.bv-assistant__fab').trigger('click')
    await w.find('textarea').setValue('明天开会')
    await w.find('textarea').trigger('keydown', { key: 'Enter' })
    await flushPromises()
    expect(w.find('.bv-assistant__messages img').exists()).toBe(false)
    expect(w.find('.bv-assistant-card b').exists()).toBe(false)
    expect(w.text()).toContain('<img src=x onerror=alert(1)>好的')
    expect(w.text()).toContain('待办 · <b>开会</b>')
    w.unmount()
  })

  it('shows the fallback text for an empty answer', async () => {
    parse.mockResolvedValue({ items: [] })
    const w = open()
    await w.find('.bv-assistant__fab').trigger('click')
    await w.find('textarea').setValue('嗯')
    await w.find('.bv-assistant__send').trigger('click')
    await flushPromises()
    expect(w.text()).toContain('我还没太明白，你可以这样说："明天下午3点开会"（记待办）、"上午写了2小时方案"（记时间）、"把想法放进收集箱"。')
    w.unmount()
  })

  it('disables the microphone without speech recognition, and Esc closes the panel', async () => {
    const w = open()
    await w.find('.bv-assistant__fab').trigger('click')
    const mic = w.find('.bv-assistant__mic')
    expect(mic.attributes('disabled')).toBeDefined()
    expect(mic.attributes('title')).toBe('语音输入仅支持 Chrome 浏览器')
    await w.find('.bv-assistant__panel').trigger('keydown', { key: 'Escape' })
    expect(useAssistantStore().isOpen).toBe(false)
    w.unmount()
  })
})
