// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { appI18n } from '@/core/i18n/appI18n'
import SettingsApiToken from './SettingsApiToken.vue'

const SECRET = 'bvt_0123456789abcdef0123456789abcdef'
const fakes = vi.hoisted(() => ({
  state: vi.fn(),
  create: vi.fn(),
  revoke: vi.fn(),
  toasts: [] as unknown[][],
}))

vi.mock('../settingsApi', () => ({ personalTokenApi: { state: fakes.state, create: fakes.create, revoke: fakes.revoke } }))
vi.mock('@/core/notifications/NotificationManager', () => ({
  NotificationManager: {
    showSuccess: (...args: unknown[]) => fakes.toasts.push(args),
    showError: (...args: unknown[]) => fakes.toasts.push(args),
  },
}))

const noToken = { success: true, data: { hasToken: false, token: null } }
const hasToken = { success: true, data: { hasToken: true, token: { name: 'API Token', createdAt: '2026-12-19T08:00:00Z', lastUsedAt: null } } }
const tokenText = () => document.querySelector('[data-testid="token-text"]')
const dialogButton = (text: string) => [...document.querySelectorAll('dialog button')].find((b) => b.textContent?.trim() === text) as HTMLButtonElement

async function generated() {
  const wrapper = mount(SettingsApiToken, { attachTo: document.body, global: { plugins: [appI18n] } })
  await flushPromises()
  await wrapper.findAll('button').find((b) => b.text() === '生成 API Token')!.trigger('click')
  await flushPromises()
  return wrapper
}

let logged: unknown[][] = []

beforeEach(() => {
  document.body.innerHTML = ''
  HTMLDialogElement.prototype.showModal ??= function (this: HTMLDialogElement) { this.setAttribute('open', '') }
  fakes.toasts = []
  logged = []
  for (const level of ['log', 'info', 'warn', 'error', 'debug'] as const) vi.spyOn(console, level).mockImplementation((...args) => void logged.push(args))
  fakes.state.mockReset().mockResolvedValueOnce(noToken).mockResolvedValue(hasToken)
  fakes.create.mockReset().mockResolvedValue({ success: true, data: { token: SECRET, name: 'API Token' } })
})
afterEach(() => {
  vi.restoreAllMocks()
})

describe('the personal API token', () => {
  it('keeps the text selectable when copying fails, and drops it when the backdrop is clicked', async () => {
    Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText: vi.fn(async () => { throw new Error('denied') }) } })
    const wrapper = await generated()
    expect(tokenText()?.textContent).toBe(SECRET)
    expect(document.querySelector('dialog')!.textContent).toContain(`BREVANA_TOKEN=${SECRET}`)
    dialogButton('复制').click()
    await flushPromises()
    expect(document.querySelector('dialog')!.textContent).toContain('复制失败，请手动复制')
    expect(tokenText()?.textContent).toBe(SECRET)
    document.querySelector('dialog')!.dispatchEvent(new MouseEvent('click', { bubbles: true }))
    await flushPromises()
    expect(tokenText()).toBeNull()
    expect(document.body.innerHTML).not.toContain(SECRET)
    expect(wrapper.text()).toContain('从未使用')
    expect(JSON.stringify([logged, fakes.toasts, wrapper.emitted()])).not.toContain(SECRET)
  })

  it('says 已复制 after a copy, and leaves nothing behind when the page goes away', async () => {
    const writeText = vi.fn(async () => {})
    Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText } })
    const wrapper = await generated()
    dialogButton('复制').click()
    await flushPromises()
    expect(writeText).toHaveBeenCalledWith(SECRET)
    expect(dialogButton('已复制').title).toBe('已复制')
    wrapper.unmount()
    expect(document.body.innerHTML).not.toContain(SECRET)
    expect(JSON.stringify([logged, fakes.toasts])).not.toContain(SECRET)
  })
})
