// @vitest-environment happy-dom
import { mount } from '@vue/test-utils'
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest'
import { useFocusPrivacy } from './useFocusPrivacy'
import FocusPrivacyScreen from './FocusPrivacyScreen.vue'

const props = {
  stateLine: '自由专注中', bodyLine: '专注任务、标签和页面内容不会显示', clock: '12:00', progress: 0.2, running: true, paused: false,
  pomodoro: false, workPhase: true, round: 1, workMinutes: 12, saving: false, canStartNextRound: false, fullscreenFailed: true,
}

describe('the privacy screen', () => {
  const privacy = useFocusPrivacy()
  beforeAll(async () => {
    privacy.setEnabled(true)
    await privacy.setPin('2580')
  })
  afterEach(() => (document.body.innerHTML = ''))

  async function openForm() {
    const screen = mount(FocusPrivacyScreen, { props, attachTo: document.body })
    await screen.findAll('button').find((b) => b.text() === '退出隐私屏')!.trigger('click')
    return screen
  }

  it('shows the time and controls but says full screen failed', () => {
    const screen = mount(FocusPrivacyScreen, { props })
    expect(screen.text()).toContain('12:00')
    expect(screen.text()).toContain('累计工作 12 分钟')
    expect(screen.text()).toContain('浏览器未进入全屏，但当前页面内容仍已隐藏。')
  })

  it('asks for the code and refuses a wrong one, keeping focus in the field', async () => {
    const screen = await openForm()
    const field = screen.find('input[aria-label="退出码"]')
    await field.setValue('12a4')
    await screen.find('form').trigger('submit')
    await vi.waitFor(() => expect(screen.find('[role="alert"]').text()).toBe('退出码不正确'))
    expect(document.activeElement).toBe(field.element)
    expect(screen.emitted('left')).toBeUndefined()
  })

  it('lets the right code out', async () => {
    const screen = await openForm()
    await screen.find('input[aria-label="退出码"]').setValue('2580')
    await screen.find('form').trigger('submit')
    await vi.waitFor(() => expect(screen.emitted('left')).toHaveLength(1))
  })

  it('stays up when the check itself fails', async () => {
    const screen = await openForm()
    vi.spyOn(crypto.subtle, 'digest').mockRejectedValueOnce(new Error('gone'))
    await screen.find('input[aria-label="退出码"]').setValue('2580')
    await screen.find('form').trigger('submit')
    await vi.waitFor(() => expect(screen.find('[role="alert"]').text()).toBe('暂时无法验证退出码，请稍后重试'))
    expect(screen.emitted('left')).toBeUndefined()
  })
})
