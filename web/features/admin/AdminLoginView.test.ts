// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createMemoryHistory, createRouter } from 'vue-router'
import { captchaApi } from '@/core/api/services/captchaApi'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import AdminLoginView from './AdminLoginView.vue'

const SVG = '<svg xmlns="http://www.w3.org/2000/svg"><text>3 + 4</text><script>alert(1)</script></svg>'

function mountLogin() {
  const router = createRouter({ history: createMemoryHistory(), routes: [{ path: '/', component: AdminLoginView }, { path: '/admin/dashboard', component: { template: '<p/>' } }] })
  return mount(AdminLoginView, { global: { plugins: [router] } })
}

let captchas = 0
beforeEach(() => {
  captchas = 0
  vi.spyOn(captchaApi, 'generateCaptcha').mockImplementation(async () => ({ success: true, data: { captchaId: `c${++captchas}`, captchaSvg: SVG } }))
})
afterEach(() => { vi.restoreAllMocks() })

describe('admin sign-in page', () => {
  it('draws the captcha as an image, never as markup', async () => {
    const wrapper = mountLogin()
    await flushPromises()
    expect(wrapper.find('svg').exists()).toBe(false)
    expect(wrapper.find('script').exists()).toBe(false)
    expect(wrapper.get('img[alt="验证码图片"]').attributes('src')).toBe(`data:image/svg+xml;charset=utf-8,${encodeURIComponent(SVG)}`)
  })

  it.each([
    ['the service\'s refusal', async () => new Response(JSON.stringify({ success: false, message: '验证码错误，请重新输入' }), { status: 400 }), '验证码错误，请重新输入'],
    ['a refusal without text', async () => new Response(JSON.stringify({ success: false }), { status: 200 }), '登录失败'],
    ['a failed request', async () => { throw new TypeError('Failed to fetch') }, '网络错误，请重试'],
    ['an unreadable answer', async () => new Response('<html>', { status: 502 }), '网络错误，请重试'],
  ])('after %s shows its text and a new, unanswered captcha', async (_name, answer, text) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const fetchSpy = vi.spyOn(globalThis, 'fetch').mockImplementation(answer)
    const wrapper = mountLogin()
    await flushPromises()
    await wrapper.get('input[type="email"]').setValue('admin@velquora.test')
    await wrapper.get('input[type="password"]').setValue('secret')
    await wrapper.get('#admin-captcha').setValue('7')
    await wrapper.get('form').trigger('submit')
    await flushPromises()
    expect(JSON.parse(fetchSpy.mock.calls[0]![1]!.body as string)).toEqual({ username: 'admin@velquora.test', password: 'secret', captchaId: 'c1', captchaAnswer: '7' })
    expect(wrapper.get('[role="alert"]').text()).toBe(text)
    expect(captchas).toBe(2)
    expect((wrapper.get('#admin-captcha').element as HTMLInputElement).value).toBe('')
    expect((wrapper.get('input[type="email"]').element as HTMLInputElement).value).toBe('admin@velquora.test')
  })

  it.each([
    ['a refusal', async () => ({ success: false, error: '请求过于频繁' }), '验证码加载失败: 请求过于频繁'],
    ['a refusal without text', async () => ({ success: false }), '验证码加载失败: 验证码加载失败'],
    ['a failed call', async () => { throw new Error('Network Error') }, '验证码加载失败: Network Error'],
  ])('says so when the captcha fails with %s, and offers to fetch one', async (_name, answer, toast) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    vi.mocked(captchaApi.generateCaptcha).mockImplementation(answer as never)
    const shown = vi.spyOn(NotificationManager, 'showError').mockImplementation(() => undefined as never)
    const wrapper = mountLogin()
    await flushPromises()
    expect(shown).toHaveBeenCalledWith(toast)
    expect(wrapper.find('img[alt="验证码图片"]').exists()).toBe(false)
    expect(wrapper.findAll('button').some(b => b.text() === '获取验证码')).toBe(true)
  })
})
