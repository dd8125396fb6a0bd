// @vitest-environment happy-dom
import { mount } from '@vue/test-utils'
import { afterEach, describe, expect, it } from 'vitest'
import { installFakeBridge, removeFakeBridge } from '../bridge/fakeBridge'
import WidgetView from './WidgetView.vue'

afterEach(() => {
  removeFakeBridge()
  localStorage.clear()
})

describe('the widget page signed out', () => {
  it('asks for a sign-in in the main window and opens it, making no request', async () => {
    const fake = installFakeBridge()
    const wrapper = mount(WidgetView)
    expect(wrapper.text()).toContain('请先在主窗口登录')
    await wrapper.get('.widget__signed-out button').trigger('click')
    expect(fake.calls).toEqual([{ cmd: 'show_main_window', args: {} }])
    wrapper.unmount()
  })

  it('drags the window from its header but not from its buttons, and hides on close', async () => {
    const fake = installFakeBridge()
    const wrapper = mount(WidgetView)
    await wrapper.get('.widget__title').trigger('mousedown', { button: 0 })
    await wrapper.get('.widget__header').trigger('mousedown', { button: 2 })
    await wrapper.get('button[title="关闭"]').trigger('mousedown', { button: 0 })
    await wrapper.get('button[title="关闭"]').trigger('click')
    expect(fake.calls.map((c) => c.cmd)).toEqual(['plugin:window|start_dragging', 'plugin:window|hide'])
    wrapper.unmount()
  })

  it('keeps the light or dark choice in browser storage', async () => {
    installFakeBridge()
    localStorage.setItem('widget_dark', '1')
    const wrapper = mount(WidgetView)
    expect(wrapper.classes()).toContain('widget--dark')
    await wrapper.get('button[title="切换亮色"]').trigger('click')
    expect(localStorage.getItem('widget_dark')).toBe('0')
    expect(wrapper.find('button[title="切换暗色"]').exists()).toBe(true)
    wrapper.unmount()
  })
})
