import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

describe('wechat', () => {
  it('refuses the login address with a message the sign-in page shows', async () => {
    const t = makeApp()
    const res = await t.call('GET', '/api/auth/wechat/login-url')
    expect(res.status).toBe(501)
    expect(res.body).toMatchObject({ success: false, message: '开发服务未接入微信登录，请使用邮箱登录' })
    expect(res.body.data).toBeUndefined()
  })
})
