import { createHash, webcrypto } from 'node:crypto'
import { describe, expect, it, vi } from 'vitest'
import { safeStorage } from '@/core/storage/safeStorage'
import { EXIT_CODE_HASH_PREFIX, EXIT_CODE_TEXTS, hashExitCode } from './exitCode'
import { PRIVACY_ENABLED_KEY, PRIVACY_LOCKED_KEY, PRIVACY_PIN_HASH_KEY } from './focusPrivacyKeys'
import { createFocusPrivacy, isValidExitCode } from './useFocusPrivacy'

function memoryStorage(initial: Record<string, string> = {}) {
  const map = new Map(Object.entries(initial))
  const area = {
    getItem: (k: string) => map.get(k) ?? null,
    setItem: (k: string, v: string) => void map.set(k, v),
    removeItem: (k: string) => void map.delete(k),
    key: (i: number) => [...map.keys()][i] ?? null,
    get length() {
      return map.size
    },
  } as Storage
  return { map, storage: safeStorage(() => area) }
}

const subtle = () => {
  const digest = vi.fn((algorithm: string, data: BufferSource) => webcrypto.subtle.digest(algorithm, data))
  return { digest }
}

function privacy(initial: Record<string, string> = {}) {
  const { map, storage } = memoryStorage(initial)
  const crypto = subtle()
  return { map, crypto, p: createFocusPrivacy({ storage, digest: () => crypto }) }
}

describe('exit codes', () => {
  it.each([
    ['1234', true], ['123456', true], ['0000', true],
    ['123', false], ['1234567', false], ['12a4', false], [' 1234', false], ['１２３４', false], ['12.4', false], ['', false],
    [1234, false], [null, false],
  ])('%j is valid: %s', (code, valid) => {
    expect(isValidExitCode(code)).toBe(valid)
  })

  it('hashes the fixed 28-character prefix followed by the code as SHA-256 hex', async () => {
    expect(EXIT_CODE_HASH_PREFIX).toMatch(/^[a-z0-9]+(-[a-z0-9]+)*-v[0-9.]+:$/)
    expect(EXIT_CODE_HASH_PREFIX).toHaveLength(28)
    const expected = createHash('sha256').update(`${EXIT_CODE_HASH_PREFIX}2580`).digest('hex')
    expect(await hashExitCode('2580', webcrypto.subtle)).toBe(expected)
  })

  it('says so where the browser has no digest', async () => {
    await expect(hashExitCode('2580', undefined)).rejects.toThrow(EXIT_CODE_TEXTS.noDigest)
  })
})

describe('the privacy lock', () => {
  it('stores the hash of a valid code and refuses an invalid one', async () => {
    const { map, p } = privacy()
    await expect(p.setPin('12')).rejects.toThrow('退出码需为 4～6 位数字')
    expect(p.hasPin.value).toBe(false)
    await p.setPin('2580')
    expect(map.get(PRIVACY_PIN_HASH_KEY)).toBe(createHash('sha256').update(`${EXIT_CODE_HASH_PREFIX}2580`).digest('hex'))
    expect(p.hasPin.value).toBe(true)
  })

  it('lets any code through without a stored hash', async () => {
    const { p, crypto } = privacy()
    expect(await p.verifyPin('anything')).toBe(true)
    expect(crypto.digest).not.toHaveBeenCalled()
  })

  it('checks a code against the stored hash, refusing "12a4" without hashing it', async () => {
    const { p, crypto } = privacy()
    await p.setPin('2580')
    crypto.digest.mockClear()
    expect(await p.verifyPin('12a4')).toBe(false)
    expect(crypto.digest).not.toHaveBeenCalled()
    expect(await p.verifyPin('2581')).toBe(false)
    expect(await p.verifyPin('2580')).toBe(true)
  })

  it('rejects, rather than answering wrong, when the check cannot run', async () => {
    const { p, crypto } = privacy()
    await p.setPin('2580')
    crypto.digest.mockRejectedValueOnce(new Error('gone'))
    await expect(p.verifyPin('2580')).rejects.toThrow('gone')
  })

  it('reads its state once from storage and unlocks when switched off', () => {
    const { map, p } = privacy({ [PRIVACY_ENABLED_KEY]: '1', [PRIVACY_LOCKED_KEY]: '1', [PRIVACY_PIN_HASH_KEY]: 'ab' })
    expect([p.enabled.value, p.locked.value, p.hasPin.value]).toEqual([true, true, true])
    p.setEnabled(false)
    expect(map.get(PRIVACY_ENABLED_KEY)).toBe('0')
    expect(map.has(PRIVACY_LOCKED_KEY)).toBe(false)
    expect(p.locked.value).toBe(false)
    p.clearPin()
    expect(map.has(PRIVACY_PIN_HASH_KEY)).toBe(false)
  })
})

describe('full screen', () => {
  function fakeDocument(request?: () => Promise<void>) {
    const listeners: Record<string, () => void> = {}
    const doc = {
      fullscreenElement: null as Element | null,
      exitFullscreen: vi.fn(async () => {
        doc.fullscreenElement = null
        listeners.fullscreenchange?.()
      }),
      documentElement: { requestFullscreen: request },
      addEventListener: (type: string, f: () => void) => (listeners[type] = f),
      enter() {
        doc.fullscreenElement = {} as Element
        listeners.fullscreenchange?.()
      },
    }
    return doc
  }

  it.each([
    ['granted', () => Promise.resolve(), true],
    ['refused', () => Promise.reject(new Error('no gesture')), false],
    ['not offered', undefined, false],
  ])('answers whether a request was %s', async (_name, request, answer) => {
    const doc = fakeDocument(request)
    const p = createFocusPrivacy({ storage: memoryStorage().storage, digest: () => undefined, document: doc })
    expect(await p.requestFullscreen()).toBe(answer)
  })

  it('follows the document and answers true at once when already full-screen', async () => {
    const request = vi.fn(() => Promise.resolve())
    const doc = fakeDocument(request)
    const p = createFocusPrivacy({ storage: memoryStorage().storage, digest: () => undefined, document: doc })
    doc.enter()
    expect(p.isFullscreen.value).toBe(true)
    expect(await p.requestFullscreen()).toBe(true)
    expect(request).not.toHaveBeenCalled()
    await p.exitFullscreen()
    expect(p.isFullscreen.value).toBe(false)
    await p.exitFullscreen()
    expect(doc.exitFullscreen).toHaveBeenCalledTimes(1)
  })
})
