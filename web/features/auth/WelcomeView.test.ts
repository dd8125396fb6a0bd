// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { createPinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createMemoryHistory, createRouter } from 'vue-router'
import { appI18n } from '@/core/i18n/appI18n'
import WelcomeView from './WelcomeView.vue'

// Every section sees itself at once, so every demo starts.
class SeenObserver {
  constructor(private readonly callback: IntersectionObserverCallback) {}
  observe(target: Element) {
    queueMicrotask(() => this.callback([{ isIntersecting: true, intersectionRatio: 1, target } as IntersectionObserverEntry], this as never))
  }
  disconnect() {}
  unobserve() {}
  takeRecords() { return [] }
}

function mountLanding() {
  const router = createRouter({ history: createMemoryHistory(), routes: [{ path: '/', component: WelcomeView }, { path: '/login', component: { template: '<p/>' } }] })
  return mount(WelcomeView, { global: { plugins: [createPinia(), appI18n, router] } })
}

describe('WelcomeView', () => {
  beforeEach(() => {
    vi.useFakeTimers()
    vi.stubGlobal('IntersectionObserver', SeenObserver)
    vi.stubGlobal('matchMedia', () => ({ matches: false, addEventListener() {}, removeEventListener() {} }))
  })
  afterEach(() => {
    vi.useRealTimers()
    appI18n.global.locale.value = 'zh'
  })

  it('leaves no timer or frame behind when it goes mid-demo', async () => {
    const wrapper = mountLanding()
    await flushPromises()
    await vi.advanceTimersByTimeAsync(3000)
    expect(vi.getTimerCount()).toBeGreaterThan(0)
    wrapper.unmount()
    await flushPromises()
    expect(vi.getTimerCount()).toBe(0)
  })

  it('shows what the visitor types as text, never as markup', async () => {
    const wrapper = mountLanding()
    await flushPromises()
    await wrapper.get('#landing-sentence').setValue('<img src=x onerror=alert(1)> 刚写代码 20 分钟')
    await wrapper.get('.landing-demo__form').trigger('submit')
    await vi.advanceTimersByTimeAsync(1000)
    expect(wrapper.find('.landing-demo img').exists()).toBe(false)
    expect(wrapper.text()).toContain('<img src=x onerror=alert(1)>')
    wrapper.unmount()
  })

  it('speaks English to a locale that is neither Chinese nor English', async () => {
    appI18n.global.locale.value = 'ja'
    const wrapper = mountLanding()
    await flushPromises()
    expect(wrapper.get('[data-testid="landing"]').attributes('lang')).toBe('en')
    expect(wrapper.text()).toContain('After a week')
    expect(wrapper.text()).toContain('just finished a run, 40 mins')
    wrapper.unmount()
  })

  it('restarts its demos with English data when the language changes', async () => {
    const wrapper = mountLanding()
    await flushPromises()
    appI18n.global.locale.value = 'en'
    await flushPromises()
    await vi.advanceTimersByTimeAsync(200)
    expect(wrapper.get('[data-testid="landing"]').attributes('lang')).toBe('en')
    expect(wrapper.text()).toContain('After a week')
    wrapper.unmount()
    expect(vi.getTimerCount()).toBe(0)
  })
})
