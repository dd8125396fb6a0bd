import { describe, expect, it } from 'vitest'
import { DEMO_EMAIL } from '../seed'
import { HOST, makeApp } from '../testApp'

describe('the personal API token', () => {
  it('answers the text once, keeps only its digest and never lists or logs it', async () => {
    const t = makeApp()
    const made = await t.call('POST', '/api/tokens', { token: t.demoToken, body: { name: 'API Token' } })
    const text: string = made.body.data.token
    expect(text).toMatch(/^bvt_/)
    expect((await t.call('POST', '/api/tokens', { token: t.demoToken, body: { name: 'API Token' } })).status).toBe(409)
    const listed = await t.call('GET', '/api/tokens', { token: t.demoToken })
    expect(listed.body.data).toEqual({ hasToken: true, token: { name: 'API Token', createdAt: expect.any(String), lastUsedAt: null } })
    const held = JSON.stringify([...t.state.personalTokens.values()])
    const log = await t.app.inject({ method: 'GET', url: '/__dev/requests', headers: { host: HOST } })
    for (const place of [JSON.stringify(listed.body), held, log.body]) expect(place).not.toContain(text.slice(4))
    expect((await t.call('DELETE', '/api/tokens', { token: t.demoToken })).status).toBe(200)
    expect((await t.call('GET', '/api/tokens', { token: t.demoToken })).body.data.hasToken).toBe(false)
  })
})

describe('the WeChat service account', () => {
  it('binds after the test scan of an open code and unbinds', async () => {
    const t = makeApp()
    const scan = () => t.app.inject({ method: 'POST', url: '/__dev/wechat/service-account-scan', headers: { host: HOST }, payload: { email: DEMO_EMAIL } })
    expect((await scan()).statusCode).toBe(404)
    const code = await t.call('POST', '/api/wechat/generate-bind-qrcode', { token: t.demoToken })
    expect(code.body.data).toMatchObject({ qrcodeUrl: expect.stringMatching(/^data:image\/png;base64,/), expireSeconds: 600 })
    expect((await t.call('GET', '/api/wechat/binding-status', { token: t.demoToken })).body.data.bound).toBe(false)
    expect((await scan()).statusCode).toBe(200)
    expect((await t.call('GET', '/api/wechat/binding-status', { token: t.demoToken })).body.data).toMatchObject({ bound: true, openidMp: expect.any(String) })
    expect((await t.call('DELETE', '/api/wechat/unbind', { token: t.demoToken })).status).toBe(200)
    expect((await t.call('GET', '/api/wechat/binding-info', { token: t.demoToken })).body.data.bound).toBe(false)
  })
})

describe('POST /ai/summary-prefs/preview', () => {
  it.each([
    [{ kind: 'monthly', prefs: {} }, 400],
    [{ kind: 'daily', prefs: 'warm' }, 400],
    [{ kind: 'weekly', prefs: { tone: 'warm', person: 'second' } }, 200],
  ])('answers %j with %s', async (body, status) => {
    const t = makeApp()
    const res = await t.call('POST', '/api/ai/summary-prefs/preview', { token: t.demoToken, body })
    expect(res.status).toBe(status)
    if (status === 200) expect(res.body.data.preview).toContain('你')
  })
})
