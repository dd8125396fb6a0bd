import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

describe('review templates', () => {
  it('creates, lists newest first, updates and deletes the user\'s own templates', async () => {
    const t = makeApp()
    const a = await t.call('POST', '/api/review-templates', { token: t.demoToken, body: { name: ' 早 ', content: '<p>早上</p>' } })
    expect(a.status).toBe(201)
    expect(a.body.data).toMatchObject({ name: '早', content: '<p>早上</p>' })
    await t.call('POST', '/api/review-templates', { token: t.demoToken, body: { name: '晚', content: '<p>晚上</p>' } })
    const list = await t.call('GET', '/api/review-templates', { token: t.demoToken })
    expect(list.body.data.map((x: { name: string }) => x.name)).toEqual(['晚', '早'])
    const put = await t.call('PUT', `/api/review-templates/${a.body.data.id}`, { token: t.demoToken, body: { name: '早安', content: '<p>x</p>' } })
    expect(put.body.data.name).toBe('早安')
    expect((await t.call('DELETE', `/api/review-templates/${a.body.data.id}`, { token: t.demoToken })).status).toBe(200)
    expect((await t.call('DELETE', `/api/review-templates/${a.body.data.id}`, { token: t.demoToken })).status).toBe(404)
  })

  it.each([
    [{ name: '', content: '<p>x</p>' }, '请输入模板名称'],
    [{ name: 'n'.repeat(101), content: '<p>x</p>' }, '模板名称不能超过100个字符'],
    [{ name: 'n', content: '<p>&nbsp; \u00a0</p>' }, '请输入模板内容'],
  ])('refuses %j', async (body, message) => {
    const t = makeApp()
    const res = await t.call('POST', '/api/review-templates', { token: t.demoToken, body })
    expect(res.status).toBe(400)
    expect(res.body.message).toBe(message)
  })
})
