// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, reactive } from 'vue'
import { appI18n } from '@/core/i18n/appI18n'
import SettingsPasswordDialog from './SettingsPasswordDialog.vue'

const calls = vi.hoisted(() => ({ setPassword: vi.fn(), changePassword: vi.fn() }))
const store = vi.hoisted(() => ({ current: null as null | { user: { id: number; hasPassword: boolean }; updateUserData(next: unknown): Promise<void> } }))

vi.mock('@/core/api/services/authApi', () => ({ authApi: calls }))
vi.mock('@/core/stores/auth', () => ({ useAuthStore: () => store.current }))
vi.mock('@/core/notifications/NotificationManager', () => ({ NotificationManager: { showSuccess: vi.fn(), showError: vi.fn() } }))

// The security block passes the signed-in user's password flag, which setting a password flips.
const Host = defineComponent({
  components: { SettingsPasswordDialog },
  setup: () => ({ auth: store.current! }),
  template: '<SettingsPasswordDialog :open="true" :has-password="auth.user.hasPassword" />',
})

function mountDialog(hasPassword: boolean) {
  store.current = reactive({
    user: { id: 1, hasPassword },
    async updateUserData(next: { id: number; hasPassword: boolean }) {
      await Promise.resolve()
      this.user = next
      await new Promise((resolve) => setTimeout(resolve))
    },
  })
  return mount(Host, { attachTo: document.body, global: { plugins: [appI18n] } })
}

async function fill(values: string[]): Promise<void> {
  const inputs = [...document.querySelectorAll('dialog input')] as HTMLInputElement[]
  values.forEach((value, i) => {
    inputs[i]!.value = value
    inputs[i]!.dispatchEvent(new Event('input'))
  })
  ;(document.querySelector('dialog form') as HTMLFormElement).requestSubmit()
  await flushPromises()
}

const dialogText = () => document.querySelector('dialog')!.textContent ?? ''

beforeEach(() => {
  document.body.innerHTML = ''
  HTMLDialogElement.prototype.showModal ??= function (this: HTMLDialogElement) { this.setAttribute('open', '') }
  calls.setPassword.mockReset().mockResolvedValue({ success: true })
  calls.changePassword.mockReset().mockResolvedValue({ success: true })
})

describe('the password dialog', () => {
  it.each([
    ['a change without the current password', true, ['', 'abcdef', 'abcdef'], '请输入当前密码'],
    ['five characters', false, ['abcde', 'abcde'], '新密码至少需要6个字符'],
    ['a confirmation that differs', false, ['abcdef', 'abcdeg'], '两次输入的新密码不一致'],
  ])('refuses %s before any request', async (_name, hasPassword, values, refusal) => {
    mountDialog(hasPassword)
    await flushPromises()
    await fill(values)
    expect(dialogText()).toContain(refusal)
    expect(calls.setPassword).not.toHaveBeenCalled()
    expect(calls.changePassword).not.toHaveBeenCalled()
  })

  it('stays a setting dialog once the new password marks the account', async () => {
    mountDialog(false)
    await flushPromises()
    await fill(['abcdef', 'abcdef'])
    // The store's update ends on a timer, which a flush of promises need not outlast.
    await vi.waitFor(() => expect(dialogText()).toContain('密码设置成功！'))
    expect(calls.setPassword).toHaveBeenCalledWith({ password: 'abcdef', confirmPassword: 'abcdef' })
    expect(store.current!.user.hasPassword).toBe(true)
    expect(dialogText()).not.toContain('密码修改成功！')
    expect(document.querySelectorAll('dialog input')).toHaveLength(2)
  })
})
