// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { createPinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h } from 'vue'
import { appI18n } from '@/core/i18n/appI18n'
import { POLL_INTERVAL_MS, POLL_LIMIT, useStepwiseRegistration } from './useStepwiseRegistration'

const api = vi.hoisted(() => ({
  preRegister: vi.fn(),
  checkEmailVerification: vi.fn(),
  resendEmailVerification: vi.fn(),
  completeRegistration: vi.fn(),
}))
vi.mock('@/core/api/services/authApi', () => ({ authApi: api }))
vi.mock('@/core/api/services/captchaApi', () => ({
  captchaApi: { generateCaptcha: vi.fn(async () => ({ success: true, data: { captchaId: 'c1', captchaSvg: '<svg/>' } })) },
}))

function setUp(email = 'new@velquora.test') {
  let reg!: ReturnType<typeof useStepwiseRegistration>
  const Host = defineComponent({
    setup() {
      reg = useStepwiseRegistration(email)
      return () => h('div')
    },
  })
  const wrapper = mount(Host, { global: { plugins: [createPinia(), appI18n] } })
  return { reg, wrapper }
}

const notVerified = { success: true, data: { emailVerified: false } }
const failed = (status: number, message?: string) => Object.assign(new Error('failed'), { response: { status, data: { success: false, message } } })

beforeEach(() => {
  vi.useFakeTimers()
  Object.values(api).forEach((fn) => fn.mockReset())
  api.preRegister.mockResolvedValue({ success: true })
})
afterEach(() => {
  vi.useRealTimers()
  document.body.innerHTML = ''
})

describe('waiting for the verification', () => {
  it('checks at once, then every three seconds, and gives up after the hundredth further check', async () => {
    api.checkEmailVerification.mockResolvedValue(notVerified)
    const { reg } = setUp()
    await reg.send()
    await flushPromises()
    expect(api.checkEmailVerification).toHaveBeenCalledTimes(1)
    for (let i = 0; i < POLL_LIMIT + 5; i++) {
      await vi.advanceTimersByTimeAsync(POLL_INTERVAL_MS)
    }
    expect(api.checkEmailVerification).toHaveBeenCalledTimes(POLL_LIMIT + 1)
    expect(reg.polling.value).toBe(false)

    // The manual check still works after polling gave up.
    api.checkEmailVerification.mockResolvedValue({ success: true, data: { emailVerified: true } })
    await reg.checkNow()
    await flushPromises()
    expect(reg.step.value).toBe(2)
  })

  it('moves on to the account step once the address is verified, and polls no more', async () => {
    api.checkEmailVerification.mockResolvedValueOnce(notVerified).mockRejectedValueOnce(failed(500))
      .mockResolvedValue({ success: true, data: { emailVerified: true } })
    const { reg } = setUp()
    await reg.send()
    await vi.advanceTimersByTimeAsync(POLL_INTERVAL_MS * 2)
    expect(reg.step.value).toBe(2)
    expect(reg.captcha.id).toBe('c1')
    const calls = api.checkEmailVerification.mock.calls.length
    await vi.advanceTimersByTimeAsync(POLL_INTERVAL_MS * 5)
    expect(api.checkEmailVerification).toHaveBeenCalledTimes(calls)
  })

  it('stops polling when the page goes', async () => {
    api.checkEmailVerification.mockResolvedValue(notVerified)
    const { reg, wrapper } = setUp()
    await reg.send()
    await flushPromises()
    wrapper.unmount()
    await vi.advanceTimersByTimeAsync(POLL_INTERVAL_MS * 3)
    expect(api.checkEmailVerification).toHaveBeenCalledTimes(1)
  })

  it.each([
    ['a registered address', failed(409, 'x'), '该邮箱已被注册，请使用其他邮箱或直接登录'],
    ['a refusal with words', failed(400, '请输入有效的邮箱地址'), '请输入有效的邮箱地址'],
    ['an answer that is not a success', { success: false }, '发送失败，请重试'],
  ])('reports %s under the field and does not poll', async (_name, answer, text) => {
    if (answer instanceof Error) api.preRegister.mockRejectedValue(answer)
    else api.preRegister.mockResolvedValue(answer)
    const { reg } = setUp()
    await reg.send()
    expect(reg.sendError.value).toBe(text)
    expect([reg.sent.value, reg.polling.value]).toEqual([false, false])
  })
})

describe('the manual check', () => {
  it.each([
    ['not verified yet', notVerified, '邮箱尚未验证，请查收邮件并点击验证链接'],
    ['an answer that is not a success', { success: false }, '验证检查失败，请重试'],
    ['a failed request', failed(500), '验证检查失败，请重试'],
  ])('reports %s and stays on the first step', async (_name, answer, text) => {
    api.checkEmailVerification.mockResolvedValueOnce(notVerified)
    const { reg } = setUp()
    await reg.send()
    await flushPromises()
    reg.polling.value = false
    if (answer instanceof Error) api.checkEmailVerification.mockRejectedValueOnce(answer)
    else api.checkEmailVerification.mockResolvedValueOnce(answer)
    await reg.checkNow()
    expect(document.body.textContent).toContain(text)
    expect(reg.step.value).toBe(1)
  })
})

describe('completing the account', () => {
  async function atAccountStep() {
    api.checkEmailVerification.mockResolvedValue({ success: true, data: { emailVerified: true } })
    const setup = setUp()
    await setup.reg.send()
    await flushPromises()
    Object.assign(setup.reg.form, { nickname: '小溪', password: 'secret1', confirmPassword: 'secret1' })
    setup.reg.captchaAnswer.value = '7'
    return setup
  }

  it('asks for a new captcha after a wrong answer and keeps the fields', async () => {
    const { reg } = await atAccountStep()
    api.completeRegistration.mockRejectedValue(failed(400, '验证码错误，请重新输入'))
    await reg.complete()
    await flushPromises()
    expect(reg.completeError.value).toBe('验证码错误，请重新输入')
    expect(reg.captchaAnswer.value).toBe('')
    expect(reg.form.nickname).toBe('小溪')
    expect(reg.step.value).toBe(2)
  })

  it('refuses differing passwords without a request', async () => {
    const { reg } = await atAccountStep()
    reg.form.confirmPassword = 'secret2'
    await reg.complete()
    expect(reg.completeError.value).toBe('两次输入的密码不一致')
    expect(api.completeRegistration).not.toHaveBeenCalled()
  })
})
