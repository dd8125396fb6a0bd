// @vitest-environment happy-dom
import { mount } from '@vue/test-utils'
import { afterEach, describe, expect, it } from 'vitest'
import { nextTick } from 'vue'
import FocusSceneBackground from './FocusSceneBackground.vue'

describe('the scene background', () => {
  afterEach(() => {
    document.documentElement.removeAttribute('data-theme')
    document.documentElement.removeAttribute('data-bs-theme')
  })

  it('follows the interface into paper\'s dark variant', async () => {
    const bg = mount(FocusSceneBackground, { props: { scene: 'paper' } })
    expect(bg.find('.fs-scene').classes()).not.toContain('is-dark')
    document.documentElement.setAttribute('data-theme', 'liquid-night')
    await new Promise((resolve) => setTimeout(resolve))
    await nextTick()
    expect(bg.find('.fs-scene').classes()).toContain('is-dark')
    expect(bg.attributes('aria-hidden')).toBe('true')
  })

  it('pauses when inactive or when the page is hidden', async () => {
    const bg = mount(FocusSceneBackground, { props: { scene: 'rain', active: false } })
    expect(bg.classes()).toContain('is-paused')
    await bg.setProps({ active: true })
    expect(bg.classes()).not.toContain('is-paused')
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' })
    document.dispatchEvent(new Event('visibilitychange'))
    await nextTick()
    expect(bg.classes()).toContain('is-paused')
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'visible' })
  })

  it('never shares its aurora filter with another background', () => {
    const ids = [0, 1].map(() => mount(FocusSceneBackground, { props: { scene: 'aurora' } }).find('filter').attributes('id'))
    expect(new Set(ids).size).toBe(2)
  })
})
