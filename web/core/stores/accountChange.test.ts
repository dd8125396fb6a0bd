// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it } from 'vitest'
import { effectScope } from 'vue'
import { TOKEN_EXPIRED_EVENT } from '@/core/api/apiEvents'
import type { User } from '@/core/session/user'
import { onAccountChange } from './accountChange'
import { useAssistantStore } from './assistant'
import { useAuthStore } from './auth'

const ann: User = { id: 1, email: 'ann@x.test', nickname: 'Ann' }
const bob: User = { id: 2, email: 'bob@x.test', nickname: 'Bob' }

function watched() {
  const auth = useAuthStore()
  auth.token = 'tok-ann'
  auth.user = ann
  let resets = 0
  const scope = effectScope()
  scope.run(() => onAccountChange(() => resets++))
  return { auth, resets: () => resets, stop: () => scope.stop() }
}

beforeEach(() => setActivePinia(createPinia()))

describe('onAccountChange', () => {
  it.each([
    ['a sign-out', (auth: ReturnType<typeof useAuthStore>) => {
      auth.user = null
      auth.token = null
    }],
    ['a switch to another account', (auth: ReturnType<typeof useAuthStore>) => {
      auth.token = 'tok-bob'
      auth.user = bob
    }],
    ['an expired session', () => void window.dispatchEvent(new CustomEvent(TOKEN_EXPIRED_EVENT))],
  ])('resets at once on %s', (_name, change) => {
    const { auth, resets } = watched()
    change(auth)
    expect(resets()).toBeGreaterThan(0)
  })

  it('keeps the data through a profile reload of the same account', () => {
    const { auth, resets } = watched()
    auth.user = { ...ann, nickname: 'Ann B' }
    auth.token = 'tok-ann-refreshed'
    expect(resets()).toBe(0)
  })

  it('stops with its scope', () => {
    const { auth, resets, stop } = watched()
    stop()
    auth.user = bob
    window.dispatchEvent(new CustomEvent(TOKEN_EXPIRED_EVENT))
    expect(resets()).toBe(0)
  })

  it('empties the assistant conversation for the next account', () => {
    const auth = useAuthStore()
    auth.token = 'tok-ann'
    auth.user = ann
    const assistant = useAssistantStore()
    assistant.messages.push({ id: 1, role: 'user', kind: 'text', text: 'A 的话' })
    assistant.isOpen = true
    auth.token = 'tok-bob'
    auth.user = bob
    expect(assistant.messages).toEqual([])
    expect(assistant.isOpen).toBe(false)
  })
})
