// @vitest-environment happy-dom
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it } from 'vitest'
import { useAssistantStore } from './assistant'

beforeEach(() => {
  localStorage.clear()
  setActivePinia(createPinia())
})

describe('assistant switch', () => {
  it.each([
    ['nothing stored', null, true],
    ['"false" stored', 'false', false],
    ['any other value stored', '0', true],
  ])('with %s, on is %s', (_name, stored, on) => {
    if (stored !== null) localStorage.setItem('assistant_enabled', stored)
    expect(useAssistantStore().enabled).toBe(on)
  })

  it('closes the open panel when switched off and keeps the choice for the browser', () => {
    const store = useAssistantStore()
    store.isOpen = true
    store.enabled = false
    expect(store.isOpen).toBe(false)
    expect(localStorage.getItem('assistant_enabled')).toBe('false')

    store.enabled = true
    expect(localStorage.getItem('assistant_enabled')).toBe('true')
    setActivePinia(createPinia())
    expect(useAssistantStore().enabled).toBe(true)
  })
})
