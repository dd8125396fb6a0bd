// @vitest-environment happy-dom
import 'fake-indexeddb/auto'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { migrateLegacyTokens } from './legacyTokens'
import { createTokenStorage, type TokenStorage } from './tokenStorage'

// What these tests wait for runs on the event loop, which a loaded machine can hold up far longer
// than waitFor's default second: the wait is bounded by the test's own budget instead.
const EVENTUALLY = { timeout: 15_000 }

let serial = 0
let opened: TokenStorage[] = []

/** One app window: its own mirror and event target over the shared database and channel. */
function openWindow(name: string, extra: Parameters<typeof createTokenStorage>[0] = {}) {
  const events: string[] = []
  const target = new EventTarget()
  target.addEventListener('storage', (e) => events.push((e as StorageEvent).key ?? ''))
  const storage = createTokenStorage({ dbName: name, channelName: name, target: () => target, ...extra })
  opened.push(storage)
  return { storage, events }
}

async function rawRecords(dbName: string): Promise<unknown[]> {
  const db = await new Promise<IDBDatabase>((resolve, reject) => {
    const req = indexedDB.open(dbName)
    req.onsuccess = () => resolve(req.result)
    req.onerror = () => reject(req.error)
  })
  const values = await new Promise<unknown[]>((resolve) => {
    const req = db.transaction('tokens').objectStore('tokens').getAll()
    req.onsuccess = () => resolve(req.result)
  })
  db.close()
  return values
}

let name: string
beforeEach(() => {
  name = `session-test-${++serial}`
  localStorage.clear()
})
afterEach(() => {
  opened.forEach((s) => s.close())
  opened = []
})

describe('protected token storage', () => {
  it('keeps a token across restarts without storing it in the clear', async () => {
    const first = openWindow(name).storage
    await first.loadTokens()
    await first.setToken('auth_token', 'secret-token-123')
    first.close()

    const restarted = openWindow(name).storage
    expect(restarted.getToken('auth_token')).toBeNull()
    await restarted.loadTokens()
    expect(restarted.getToken('auth_token')).toBe('secret-token-123')

    const asText = (_k: string, v: unknown) =>
      v instanceof ArrayBuffer || ArrayBuffer.isView(v) ? new TextDecoder().decode(v as ArrayBuffer) : v
    const raw = JSON.stringify(await rawRecords(name), asText)
    expect(raw.length).toBeGreaterThan(20)
    expect(raw).not.toContain('secret-token-123')
    expect(localStorage.length).toBe(0)
  })

  it('reads a token synchronously as soon as it is set, before it is stored', async () => {
    const { storage } = openWindow(name)
    const pending = storage.setToken('admin_token', 'adm')
    expect(storage.getToken('admin_token')).toBe('adm')
    await pending
  })

  it('announces changes to other windows as storage events naming the key', async () => {
    const a = openWindow(name)
    const b = openWindow(name)
    await Promise.all([a.storage.loadTokens(), b.storage.loadTokens()])

    await a.storage.setToken('auth_token', 'tok-1')
    await vi.waitFor(() => expect(b.storage.getToken('auth_token')).toBe('tok-1'), EVENTUALLY)
    await a.storage.setToken('saved_accounts:7', 'tok-7')
    await a.storage.removeToken('auth_token')
    await vi.waitFor(() => expect(b.events).toEqual(['auth_token', 'saved_accounts', 'auth_token']), EVENTUALLY)

    expect(b.storage.getToken('auth_token')).toBeNull()
    expect(b.storage.getToken('saved_accounts:7')).toBe('tok-7')
    expect(a.events).toEqual([])
  })

  it('makes no write and no announcement when a token is set to the value it has', async () => {
    const a = openWindow(name)
    const b = openWindow(name)
    await Promise.all([a.storage.loadTokens(), b.storage.loadTokens()])
    await a.storage.setToken('auth_token', 'same')
    await vi.waitFor(() => expect(b.events).toEqual(['auth_token']), EVENTUALLY)
    await a.storage.setToken('auth_token', 'same')
    await a.storage.setToken('admin_token', 'marker')
    await vi.waitFor(() => expect(b.events).toEqual(['auth_token', 'admin_token']), EVENTUALLY)
  })

  it('lets two windows starting at once agree on one key', async () => {
    const a = openWindow(name)
    const b = openWindow(name)
    await Promise.all([a.storage.loadTokens(), b.storage.loadTokens()])
    await a.storage.setToken('auth_token', 'from-a')
    await b.storage.setToken('admin_token', 'from-b')

    const later = openWindow(name).storage
    await later.loadTokens()
    expect([later.getToken('auth_token'), later.getToken('admin_token')]).toEqual(['from-a', 'from-b'])
  })

  it('keeps a session for the page when IndexedDB cannot be opened', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    vi.spyOn(indexedDB, 'open').mockImplementation(() => {
      throw new DOMException('blocked', 'SecurityError')
    })
    localStorage.setItem('auth_token', 'plain-old')
    const { storage } = openWindow(name, { migrate: migrateLegacyTokens })
    await storage.loadTokens()
    await storage.setToken('admin_token', 'adm')

    expect(storage.getToken('admin_token')).toBe('adm')
    expect(storage.getToken('auth_token')).toBe('plain-old')
    expect(localStorage.getItem('auth_token')).toBe('plain-old')
  })
})

describe('moving plain-text tokens of older versions', () => {
  it('moves the session, admin and saved-account tokens in and removes the plain copies', async () => {
    localStorage.setItem('auth_token', 'old-user')
    localStorage.setItem('admin_token', 'old-admin')
    localStorage.setItem('saved_accounts', JSON.stringify([
      { user: { id: 3, email: 'a@x' }, token: 'old-3', lastLoginTime: '2026-01-01T00:00:00.000Z' },
      { user: { id: 4, email: 'b@x' }, lastLoginTime: '2026-01-02T00:00:00.000Z' },
    ]))
    const { storage } = openWindow(name, { migrate: migrateLegacyTokens })
    await storage.loadTokens()

    expect(['auth_token', 'admin_token', 'saved_accounts:3'].map(storage.getToken)).toEqual(['old-user', 'old-admin', 'old-3'])
    expect(localStorage.getItem('auth_token')).toBeNull()
    expect(localStorage.getItem('admin_token')).toBeNull()
    expect(JSON.parse(localStorage.getItem('saved_accounts')!)).toEqual([
      { user: { id: 3, email: 'a@x' }, lastLoginTime: '2026-01-01T00:00:00.000Z' },
      { user: { id: 4, email: 'b@x' }, lastLoginTime: '2026-01-02T00:00:00.000Z' },
    ])

    const restarted = openWindow(name).storage
    await restarted.loadTokens()
    expect(restarted.getToken('saved_accounts:3')).toBe('old-3')
  })
})
