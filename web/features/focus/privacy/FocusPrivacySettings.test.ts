// @vitest-environment happy-dom
import { mount, flushPromises } from '@vue/test-utils'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { PRIVACY_ENABLED_KEY, PRIVACY_PIN_HASH_KEY } from './focusPrivacyKeys'
import FocusPrivacySettings from './FocusPrivacySettings.vue'

describe('the privacy settings block', () => {
  afterEach(() => localStorage.clear())

  async function enabledBlock() {
    const ok = vi.spyOn(NotificationManager, 'showSuccess').mockImplementation(() => 0 as never)
    const block = mount(FocusPrivacySettings)
    if (!block.text().includes('已开启')) await block.find('input[role="switch"]').trigger('change')
    return { block, ok }
  }

  it('switches the lock on and off with its confirmations', async () => {
    const { block, ok } = await enabledBlock()
    expect(localStorage.getItem(PRIVACY_ENABLED_KEY)).toBe('1')
    expect(block.text()).toContain('不设置退出码时，可直接退出隐私屏。')
    await block.find('input[role="switch"]').trigger('change')
    expect(ok.mock.calls.map((c) => c[0])).toEqual(['专注隐私屏已开启', '专注隐私屏已关闭'])
    expect(block.text()).not.toContain('退出码（可选）')
  })

  it.each([
    ['12a', '12a', '请输入 4～6 位数字退出码'],
    ['1234', '1243', '两次输入的退出码不一致'],
  ])('refuses %j and %j with "%s"', async (a, b, text) => {
    const { block } = await enabledBlock()
    await block.findAll('button').find((x) => x.text() === '设置退出码')!.trigger('click')
    await block.find('input[name="new-exit-code"]').setValue(a)
    await block.find('input[name="confirm-exit-code"]').setValue(b)
    await block.find('form').trigger('submit')
    expect(block.find('[role="alert"]').text()).toBe(text)
    expect(localStorage.getItem(PRIVACY_PIN_HASH_KEY)).toBeNull()
  })

  it('sets, replaces and removes a code', async () => {
    const { block, ok } = await enabledBlock()
    for (const [button, said] of [['设置退出码', '退出码已设置'], ['更换退出码', '退出码已更新']]) {
      await block.findAll('button').find((x) => x.text() === button)!.trigger('click')
      await block.find('input[name="new-exit-code"]').setValue('2580')
      await block.find('input[name="confirm-exit-code"]').setValue('2580')
      await block.find('form').trigger('submit')
      // WebCrypto digests off the main thread.
      await vi.waitFor(() => expect(ok).toHaveBeenLastCalledWith(said))
      await flushPromises()
      expect(localStorage.getItem(PRIVACY_PIN_HASH_KEY)).toMatch(/^[0-9a-f]{64}$/)
    }
    expect(block.text()).toContain('退出隐私屏时需要验证本机退出码。')
    await block.findAll('button').find((x) => x.text() === '移除')!.trigger('click')
    expect(ok).toHaveBeenLastCalledWith('退出码已移除，之后可直接退出隐私屏')
    expect(localStorage.getItem(PRIVACY_PIN_HASH_KEY)).toBeNull()
  })
})
