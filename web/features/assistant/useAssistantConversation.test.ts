// @vitest-environment happy-dom
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { ApiFailure } from '@/core/api/apiError'
import type { AssistantParseResult } from '@/core/api/services/assistantApi'
import { useAssistantStore, type AssistantMessage } from '@/core/stores/assistant'
import { createDataRefresh } from './assistantDataRefresh'
import { useAssistantConversation, type ConversationDeps } from './useAssistantConversation'

function deps(answer: AssistantParseResult | Error, overrides: Partial<ConversationDeps> = {}): ConversationDeps {
  return {
    parse: vi.fn(async () => {
      if (answer instanceof Error) throw answer
      return answer
    }),
    createRecord: vi.fn(async () => ({})),
    createTodo: vi.fn(async () => ({})),
    addTags: vi.fn(async () => []),
    accountId: () => 5,
    fallbackText: () => '我还没太明白',
    ...overrides,
  }
}

const texts = () => useAssistantStore().messages.flatMap((m) => (m.kind === 'text' ? [m.text] : []))
const cardsMessage = () => useAssistantStore().messages.find((m): m is Extract<AssistantMessage, { kind: 'cards' }> => m.kind === 'cards')!

beforeEach(() => setActivePinia(createPinia()))

describe('the assistant conversation', () => {
  it('shows a reply only, or the fallback when the answer has nothing', async () => {
    await useAssistantConversation(deps({ items: [], reply: '好的，已了解' })).send('你好')
    expect(texts()).toEqual(['你好', '好的，已了解'])
    await useAssistantConversation(deps({ items: [] })).send('嗯')
    expect(texts().at(-1)).toBe('我还没太明白')
    expect(useAssistantStore().messages.some((m) => m.kind === 'cards')).toBe(false)
  })

  it.each([
    ['429', new ApiFailure('x', { status: 429, data: { message: '今日次数已用完' } }), '今日次数已用完', false],
    ['504', new ApiFailure('x', { status: 504, data: {} }), 'AI 这次没能在限时内答完（内容较长或时间换算较复杂），点重试通常就好了。', true],
  ])('after a %s says so, with a retry only when it may help', async (_name, error, text, retry) => {
    const talk = useAssistantConversation(deps(error))
    await talk.send('明天下午3点开会')
    const last = useAssistantStore().messages.at(-1)!
    expect(last).toMatchObject({ kind: 'text', text })
    expect('retryText' in last && last.retryText).toBe(retry ? '明天下午3点开会' : false)
  })

  it('confirms a todo: registers its tag with its ancestors, creates it, and tells the todo views', async () => {
    const d = deps({ items: [{ type: 'todo', typeCertainty: 'explicit', data: { title: '听力练习', taskDate: '2026-03-02' }, newSuggestedTags: ['学习/英语/听力'] }] })
    const talk = useAssistantConversation(d)
    const reload = vi.fn()
    const refresh = createDataRefresh(() => 5, reload)
    vi.useFakeTimers()
    await talk.send('明天练听力')
    const card = cardsMessage().cards[0]!
    await talk.confirmCard(card)
    expect(d.addTags).toHaveBeenCalledWith(['学习/英语/听力'])
    expect(d.createTodo).toHaveBeenCalledWith(expect.objectContaining({ title: '听力练习', taskDate: '2026-03-02', tags: ['学习/英语/听力'] }))
    expect(card.status).toBe('confirmed')
    expect(texts().at(-1)).toBe('✅ 已记录到待办')
    await vi.runAllTimersAsync()
    expect(reload).toHaveBeenCalledOnce()
    refresh.stop()
    vi.useRealTimers()
  })

  it('keeps a card pending when its create fails, and says why', async () => {
    const d = deps(
      { items: [{ type: 'record', data: { content: '写方案', startTime: '2026-03-01 09:00', endTime: '2026-03-01 11:00' } }] },
      { createRecord: vi.fn().mockRejectedValue(new ApiFailure('x', { status: 409, data: { message: '时间重叠' } })) },
    )
    const talk = useAssistantConversation(d)
    await talk.send('上午写了2小时方案')
    const card = cardsMessage().cards[0]!
    await talk.confirmCard(card)
    expect(card.status).toBe('pending')
    expect(texts().at(-1)).toBe('记录失败：时间重叠')
  })

  it('confirms three cards of which one lacks times and one fails: 1 recorded, 1 failed', async () => {
    const d = deps(
      {
        items: [
          { type: 'record', data: { content: '开会', startTime: '2026-03-01 09:00', endTime: '2026-03-01 11:00' } },
          { type: 'record', data: { content: '健身', startTime: '2026-03-01 15:00' } },
          { type: 'todo', data: { title: '复习' } },
        ],
      },
      { createTodo: vi.fn().mockRejectedValue(new Error('offline')) },
    )
    const talk = useAssistantConversation(d)
    await talk.send('今天上午开了两小时会，下午三点要去健身房练一小时，还要复习')
    await talk.confirmAll(cardsMessage())
    expect(texts().at(-1)).toBe('已记录 1 条，1 条失败，可单独重试')
    expect(cardsMessage().cards.map((c) => c.status)).toEqual(['confirmed', 'pending', 'pending'])
    talk.cancelAll(cardsMessage())
    expect(cardsMessage().cards.map((c) => c.status)).toEqual(['confirmed', 'cancelled', 'cancelled'])
  })
})
