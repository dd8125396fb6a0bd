// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { mount, type VueWrapper } from '@vue/test-utils'
import { nextTick } from 'vue'

vi.mock('@/core/session/tokenStorage', () => ({ getToken: () => null }))

import { appI18n } from '@/core/i18n/appI18n'
import ThemeSwitcher from './ThemeSwitcher.vue'
import { placeThemePanel } from './themePanelPlacement'
import { resetThemeStateForTests } from './themeState'
import { resetThemeFollowerForTests } from './useTheme'

describe('placeThemePanel', () => {
  const viewport = { width: 1000, height: 800 }
  const panel = { width: 300, height: 400 }
  it.each([
    ['right-aligned below the trigger', { top: 20, bottom: 60, left: 900, right: 940 }, { left: 640, top: 68 }],
    ['kept 12 px from the left edge', { top: 20, bottom: 60, left: 10, right: 50 }, { left: 12, top: 68 }],
    ['above the trigger when there is no room below', { top: 700, bottom: 740, left: 900, right: 940 }, { left: 640, top: 292 }],
    ['clamped to the top when there is no room either way', { top: 200, bottom: 400, left: 900, right: 940 }, { left: 640, top: 12 }],
  ])('%s', (_name, trigger, expected) => {
    expect(placeThemePanel(trigger, panel, viewport)).toEqual(expected)
  })
})

describe('ThemeSwitcher', () => {
  let wrapper: VueWrapper | undefined

  beforeEach(() => {
    localStorage.clear()
    localStorage.setItem('brevana-theme-intro-20261015', 'done')
    resetThemeStateForTests()
    resetThemeFollowerForTests()
    document.body.innerHTML = ''
  })
  afterEach(() => wrapper?.unmount())

  async function openPanel(): Promise<HTMLElement> {
    wrapper = mount(ThemeSwitcher, { attachTo: document.body, global: { plugins: [appI18n] } })
    await wrapper.get('button.theme-trigger').trigger('click')
    await nextTick()
    return document.querySelector<HTMLElement>('.theme-panel')!
  }

  const radios = (panel: HTMLElement, group: number) =>
    [...panel.querySelectorAll('[role="radiogroup"]')[group]!.querySelectorAll<HTMLElement>('[role="radio"]')]

  it('opens as a dialog with the seven themes and focuses the current one', async () => {
    const panel = await openPanel()
    expect(wrapper!.emitted('open')).toHaveLength(1)
    expect(panel.getAttribute('role')).toBe('dialog')
    expect(radios(panel, 0).map((r) => r.textContent!.trim())).toEqual(['琉璃浅色', '琉璃夜色', '经典', '静墨信笺', '晨雾青', '暖阳奶油', '玄墨夜'])
    expect(document.activeElement?.textContent?.trim()).toBe('琉璃浅色')
    expect(panel.textContent).toContain('选择自动保存在此浏览器，字体保持不变。')
  })

  it('drops the palette section on night and brings back the last palette on liquid', async () => {
    const panel = await openPanel()
    radios(panel, 1)[4]!.click()
    await nextTick()
    expect(document.documentElement.getAttribute('data-liquid-palette')).toBe('rose')

    radios(panel, 0)[6]!.click()
    await nextTick()
    expect(document.documentElement.getAttribute('data-bs-theme')).toBe('dark')
    expect(panel.querySelectorAll('[role="radiogroup"]')).toHaveLength(1)

    radios(panel, 0)[0]!.click()
    await nextTick()
    const palettes = radios(panel, 1)
    expect(palettes.find((r) => r.getAttribute('aria-checked') === 'true')?.textContent?.trim()).toBe('玫瑰')
  })

  it('closes on Escape with focus back on the trigger, and on a press outside', async () => {
    let panel = await openPanel()
    panel.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }))
    await nextTick()
    expect(document.querySelector('.theme-panel')).toBeNull()
    expect(document.activeElement?.classList.contains('theme-trigger')).toBe(true)

    await wrapper!.get('button.theme-trigger').trigger('click')
    await nextTick()
    panel = document.querySelector<HTMLElement>('.theme-panel')!
    panel.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true }))
    await nextTick()
    expect(document.querySelector('.theme-panel')).not.toBeNull()
    document.body.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true }))
    await nextTick()
    expect(document.querySelector('.theme-panel')).toBeNull()
  })

  it('renders its trigger inside the target the frame gives', async () => {
    const outlet = document.createElement('div')
    outlet.className = 'theme-toolbar-outlet'
    document.body.append(outlet)
    wrapper = mount(ThemeSwitcher, { props: { target: outlet }, attachTo: document.body, global: { plugins: [appI18n] } })
    await nextTick()
    expect(outlet.querySelector('.theme-trigger')).not.toBeNull()
  })
})
