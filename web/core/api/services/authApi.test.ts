import { describe, expect, it } from 'vitest'
import { apiClient } from '../apiClient'
import { answerWith } from '../fakeAdapter'
import { authApi } from './authApi'

describe('account service requests', () => {
  it.each([
    ['a tag colour with "/" and spaces as one path segment', () => authApi.deleteTagColor('#学习/英语 听力'),
      { method: 'DELETE', url: '/users/tag-colors/%23%E5%AD%A6%E4%B9%A0%2F%E8%8B%B1%E8%AF%AD%20%E5%90%AC%E5%8A%9B' }],
    ['the WeChat login address without a scene', () => authApi.getWechatLoginUrl(), { url: '/auth/wechat/login-url', params: undefined }],
    ['the WeChat login address for a scene', () => authApi.getWechatLoginUrl('bind'), { params: { scene: 'bind' } }],
    ['an e-mail verification token, encoded', () => authApi.verifyEmail('a+b/c=='), { url: '/auth/verify-email?token=a%2Bb%2Fc%3D%3D' }],
    ['a permanent tag deletion with its body and a minute to run', () => authApi.deleteTagPermanently('#旧'),
      { method: 'DELETE', url: '/users/tags', data: { tagName: '#旧' }, timeout: 60_000 }],
  ])('sends %s', async (_name, call, expected) => {
    const sent = answerWith(apiClient, () => ({ status: 200, data: { success: true } }))
    await expect(call()).resolves.toEqual({ success: true })
    expect(sent[0]).toMatchObject(expected)
  })
})
