import { describe, expect, it } from 'vitest'
import { confirmsAccountEmail, isWechatPlaceholderEmail, looksLikeEmail } from './emailRules'

describe('account e-mail rules', () => {
  it.each([
    ['a@b.cn', true], ['a b@c.cn', false], ['a@@b.cn', false], ['a@bcn', false], ['@b.cn', false],
  ])('%s looks like an address: %s', (email, ok) => {
    expect(looksLikeEmail(email)).toBe(ok)
  })

  it.each([
    [' WX12@WECHAT.USER ', 'wx12@wechat.user', true],
    ['wx12@wechat.user', 'wx13@wechat.user', false],
    ['', '', false],
  ])('typed %j confirms %s: %s', (typed, account, ok) => {
    expect(confirmsAccountEmail(typed, account)).toBe(ok)
  })

  it('tells the WeChat placeholder from a real address', () => {
    expect([isWechatPlaceholderEmail('wx1@wechat.user'), isWechatPlaceholderEmail('a@wechat.user.cn')]).toEqual([true, false])
  })
})
