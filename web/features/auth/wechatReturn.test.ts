import { describe, expect, it } from 'vitest'
import { readWechatReturn } from './wechatReturn'

describe('readWechatReturn', () => {
  it.each([
    ['a signed-in return', { from: 'wechat', token: 'tk' }, { kind: 'token', token: 'tk', newUser: false }],
    ['a new account', { from: 'wechat', token: 'tk', new_user: '1' }, { kind: 'token', token: 'tk', newUser: true }],
    ['a token from elsewhere is not a WeChat return', { token: 'tk' }, null],
    ['from wechat without a token', { from: 'wechat' }, null],
    ['no_code', { error: 'no_code' }, { kind: 'error', messageKey: 'auth.errors.wechatNoCode' }],
    ['no_unionid', { error: 'no_unionid' }, { kind: 'error', messageKey: 'auth.errors.wechatNoUnionid' }],
    ['callback_failed', { error: 'callback_failed' }, { kind: 'error', messageKey: 'auth.errors.wechatFailed' }],
    ['an unknown error code', { error: 'boom' }, { kind: 'error', messageKey: 'auth.errors.loginFailed' }],
    ['an empty error', { error: '' }, { kind: 'error', messageKey: 'auth.errors.loginFailed' }],
    ['nothing', { mode: 'register' }, null],
  ])('%s', (_name, query, expected) => {
    expect(readWechatReturn(query)).toEqual(expected)
  })
})
