// @vitest-environment happy-dom
import { beforeEach, describe, expect, it } from 'vitest'
import { localStore, safeStorage } from './safeStorage'

const blocked = safeStorage(() => {
  throw new DOMException('denied', 'SecurityError')
})

const full = safeStorage(
  () =>
    ({
      getItem: () => null,
      removeItem: () => undefined,
      setItem: () => {
        throw new DOMException('quota', 'QuotaExceededError')
      },
    }) as unknown as Storage,
)

beforeEach(() => localStorage.clear())

describe('safe storage', () => {
  it('reads back what it wrote, as text and as JSON', () => {
    expect(localStore.set('a', 'x')).toBe(true)
    expect(localStore.setJson('b', { n: 1 })).toBe(true)
    expect([localStore.get('a'), localStore.getJson('b')]).toEqual(['x', { n: 1 }])
    expect(localStore.keys().sort()).toEqual(['a', 'b'])
    localStore.remove('a')
    expect(localStore.get('a')).toBeNull()
  })

  it('answers nothing for unreadable JSON', () => {
    localStorage.setItem('b', '{')
    expect(localStore.getJson('b')).toBeNull()
  })

  it.each([
    ['blocked', blocked],
    ['full', full],
  ])('never throws where storage is %s', (_name, store) => {
    expect(store.set('a', 'x')).toBe(false)
    expect(store.get('a')).toBeNull()
    expect(() => store.remove('a')).not.toThrow()
  })
})
