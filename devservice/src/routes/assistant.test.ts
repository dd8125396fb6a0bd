import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

const parse = (text: unknown) => {
  const t = makeApp()
  return { t, answer: t.call('POST', '/api/ai/assistant/parse', { token: t.demoToken, body: { text } }) }
}

describe('the assistant parse', () => {
  it('answers the panel examples with drafts dated from the user today', async () => {
    const { body } = await parse('明天下午3点开会').answer
    expect(body.data.items).toEqual([expect.objectContaining({ type: 'todo', data: expect.objectContaining({ title: '开会', taskDate: '2025-03-13', dueTime: '15:00' }) })])
    const several = await parse('今天上午开了两小时会，下午三点要去健身房练一小时，昨晚还复习了一个半小时').answer
    expect(several.body.data.items).toHaveLength(3)
  })

  it('answers anything else with a plain reply', async () => {
    const { body } = await parse('随便说说').answer
    expect(body.data).toEqual({ items: [], reply: expect.any(String) })
  })

  it.each([
    ['an empty sentence', ' '],
    ['a number', 5],
  ])('refuses %s with a 400', async (_name, text) => {
    expect((await parse(text).answer).status).toBe(400)
  })

  it('lets a test script a timeout with its code', async () => {
    const { t } = parse('x')
    await t.call('POST', '/__dev/faults', { body: { path: '/ai/assistant/parse', status: 504, body: { success: false, message: 'AI 超时', code: 'AI_TIMEOUT' } } })
    const res = await t.call('POST', '/api/ai/assistant/parse', { token: t.demoToken, body: { text: '明天下午3点开会' } })
    expect(res.status).toBe(504)
    expect(res.body.code).toBe('AI_TIMEOUT')
  })
})
