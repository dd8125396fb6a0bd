// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { ApiFailure } from '@/core/api/apiError'
import { appI18n } from '@/core/i18n/appI18n'
import SettingsDeleteAccountDialog from './SettingsDeleteAccountDialog.vue'

const fakes = vi.hoisted(() => ({
  deleteAccount: vi.fn(),
  removeAccount: vi.fn(),
  logout: vi.fn(async () => {}),
  assign: vi.fn(),
}))

vi.mock('@/core/api/services/authApi', () => ({ authApi: { deleteAccount: fakes.deleteAccount } }))
vi.mock('@/core/session/savedAccounts', () => ({ removeAccount: fakes.removeAccount }))
vi.mock('@/core/stores/auth', () => ({ useAuthStore: () => ({ user: { id: 7, email: 'wx7@wechat.user' }, logout: fakes.logout }) }))
vi.mock('@/core/notifications/NotificationManager', () => ({ NotificationManager: { showSuccess: vi.fn(), showError: vi.fn() } }))

const button = (text: string) => [...document.querySelectorAll('dialog button')].find((b) => b.textContent?.trim() === text) as HTMLButtonElement

async function confirmWith(typed: string) {
  const wrapper = mount(SettingsDeleteAccountDialog, { props: { open: false }, attachTo: document.body, global: { plugins: [appI18n] } })
  await wrapper.setProps({ open: true })
  await flushPromises()
  ;(document.querySelector('dialog input[type="checkbox"]') as HTMLInputElement).click()
  await flushPromises()
  button('继续').click()
  await flushPromises()
  const field = document.querySelector('dialog input[type="text"]') as HTMLInputElement
  field.value = typed
  field.dispatchEvent(new Event('input'))
  button('确认注销').click()
  await flushPromises()
  return wrapper
}

const dialogText = () => document.querySelector('dialog')!.textContent ?? ''

beforeEach(() => {
  document.body.innerHTML = ''
  HTMLDialogElement.prototype.showModal ??= function (this: HTMLDialogElement) { this.setAttribute('open', '') }
  vi.useFakeTimers({ toFake: ['setTimeout'] })
  vi.spyOn(window.location, 'assign').mockImplementation(fakes.assign)
  for (const fake of Object.values(fakes)) fake.mockClear()
  fakes.deleteAccount.mockResolvedValue({ success: true })
  fakes.removeAccount.mockResolvedValue(undefined)
})
afterEach(() => {
  vi.useRealTimers()
  vi.restoreAllMocks()
})

describe('deleting the account', () => {
  it('refuses another address before any request, and takes the own one in capitals', async () => {
    await confirmWith('else@wechat.user')
    expect(dialogText()).toContain('邮箱地址不匹配，请重新输入')
    expect(fakes.deleteAccount).not.toHaveBeenCalled()
    const field = document.querySelector('dialog input[type="text"]') as HTMLInputElement
    field.value = ' WX7@WECHAT.USER '
    field.dispatchEvent(new Event('input'))
    button('确认注销').click()
    await flushPromises()
    expect(fakes.deleteAccount).toHaveBeenCalledWith({ email: 'WX7@WECHAT.USER' })
  })

  it('returns to the last step with the service’s message when the service refuses', async () => {
    fakes.deleteAccount.mockRejectedValue(new ApiFailure('400', { status: 400, data: { success: false, message: '邮箱与账户不一致' } }))
    const wrapper = await confirmWith('wx7@wechat.user')
    expect(dialogText()).toContain('邮箱与账户不一致')
    expect(button('确认注销')).toBeDefined()
    expect(wrapper.emitted('close')).toBeUndefined()
    expect(fakes.removeAccount).not.toHaveBeenCalled()
  })

  it('ends the session and leaves for /login even when the saved entry cannot be removed', async () => {
    fakes.removeAccount.mockRejectedValue(new Error('IndexedDB closed'))
    vi.spyOn(console, 'error').mockImplementation(() => {})
    const wrapper = await confirmWith('wx7@wechat.user')
    expect(fakes.removeAccount).toHaveBeenCalledWith(7)
    expect(wrapper.emitted('close')).toHaveLength(1)
    expect(dialogText()).not.toContain('账户注销失败')
    await vi.advanceTimersByTimeAsync(1500)
    expect(fakes.logout).toHaveBeenCalled()
    expect(fakes.assign).toHaveBeenCalledWith('/login')
  })
})
