// Protected token storage: session and admin tokens and every saved account's token live in
// IndexedDB, sealed with AES-GCM under a non-extractable key that is generated once and kept
// in the same database. Pages read tokens synchronously from an in-memory mirror that
// `loadTokens()` fills before the app mounts. A change is announced to the app's other windows
// over a BroadcastChannel (naming the key, never the value) and re-raised there as a
// `storage` event, so code written against browser-storage events keeps working.
import { migrateLegacyTokens } from './legacyTokens'
import { SAVED_ACCOUNTS } from './sessionKeys'
import { keepFirstKey, openSessionDb, readAllSealed, readSealed, writeSealed } from './sessionDb'
import { generateTokenKey, openToken, sealToken } from './tokenCipher'

export interface TokenStorage {
  loadTokens(): Promise<void>
  getToken(key: string): string | null
  setToken(key: string, value: string): Promise<void>
  removeToken(key: string): Promise<void>
  tokenKeys(): string[]
  close(): void
}

export interface TokenStorageOptions {
  dbName?: string
  channelName?: string
  /** Where the `storage` events of other windows' changes are raised; the window by default. */
  target?: () => EventTarget | undefined
  migrate?: (adopt: (key: string, value: string) => Promise<boolean>) => Promise<void>
}

interface Backend {
  db: IDBDatabase
  key: CryptoKey
}

/** The browser-storage key that listeners know: saved-account tokens are announced as `saved_accounts`. */
export function announcedKey(key: string): string {
  return key.startsWith(`${SAVED_ACCOUNTS}:`) ? SAVED_ACCOUNTS : key
}

function storageEvent(key: string): Event {
  if (typeof StorageEvent === 'function') return new StorageEvent('storage', { key, oldValue: null, newValue: null })
  const event = new Event('storage')
  Object.defineProperty(event, 'key', { value: key })
  return event
}

export function createTokenStorage(options: TokenStorageOptions = {}): TokenStorage {
  const dbName = options.dbName ?? 'velquora-session'
  const channelName = options.channelName ?? 'velquora-session-tokens'
  const target = options.target ?? (() => (typeof window === 'undefined' ? undefined : window))
  const mirror = new Map<string, string>()
  // Keys written here before the first load finished: the stored value is older than ours.
  const touched = new Set<string>()
  let backend: Promise<Backend | null> | undefined
  let loading: Promise<void> | undefined
  let channel: BroadcastChannel | undefined
  // Writes and reloads of this window run one after another, so they land in call order.
  let queue: Promise<unknown> = Promise.resolve()

  function enqueue<T>(step: () => Promise<T>): Promise<T> {
    const run = queue.then(step, step)
    queue = run.catch(() => undefined)
    return run
  }

  function openBackend(): Promise<Backend | null> {
    backend ??= (async () => {
      try {
        const subtle = globalThis.crypto.subtle
        const db = await openSessionDb(globalThis.indexedDB, dbName)
        const key = await keepFirstKey(db, await generateTokenKey(subtle))
        return { db, key }
      } catch (error) {
        console.warn('受保护的令牌存储不可用，登录状态只在本页有效:', (error as Error)?.name ?? error)
        return null
      }
    })()
    return backend
  }

  async function persist(key: string, value: string | null): Promise<boolean> {
    const store = await openBackend()
    if (!store) return false
    try {
      const sealed = value === null ? null : await sealToken(globalThis.crypto.subtle, store.key, key, value)
      await writeSealed(store.db, key, sealed)
      return true
    } catch (error) {
      console.warn('令牌写入失败:', (error as Error)?.name ?? error)
      return false
    }
  }

  async function reload(key: string): Promise<void> {
    const store = await openBackend()
    if (!store) return
    const sealed = await readSealed(store.db, key)
    const value = sealed ? await openToken(globalThis.crypto.subtle, store.key, key, sealed) : null
    if ((mirror.get(key) ?? null) === value) return
    if (value === null) mirror.delete(key)
    else mirror.set(key, value)
    target()?.dispatchEvent(storageEvent(announcedKey(key)))
  }

  function listen(): void {
    if (channel || typeof BroadcastChannel !== 'function') return
    try {
      channel = new BroadcastChannel(channelName)
      channel.onmessage = (event: MessageEvent<{ key?: unknown }>) => {
        const key = event.data?.key
        if (typeof key === 'string') void enqueue(() => reload(key)).catch(() => undefined)
      }
    } catch {
      channel = undefined
    }
  }

  function announce(key: string): void {
    try {
      channel?.postMessage({ key })
    } catch {
      // other windows pick the value up at their next start
    }
  }

  function write(key: string, value: string | null): Promise<boolean> {
    touched.add(key)
    if (value === null) mirror.delete(key)
    else mirror.set(key, value)
    return enqueue(async () => {
      const saved = await persist(key, value)
      if (saved) announce(key)
      return saved
    })
  }

  async function load(): Promise<void> {
    listen()
    await enqueue(async () => {
      const store = await openBackend()
      if (!store) return
      try {
        for (const [key, sealed] of await readAllSealed(store.db)) {
          const value = await openToken(globalThis.crypto.subtle, store.key, key, sealed)
          if (value !== null && !touched.has(key)) mirror.set(key, value)
        }
      } catch (error) {
        console.warn('读取受保护的令牌失败:', (error as Error)?.name ?? error)
      }
    })
    await options.migrate?.((key, value) => write(key, value))
  }

  return {
    loadTokens: () => (loading ??= load()),
    getToken: (key) => mirror.get(key) ?? null,
    async setToken(key, value) {
      if (mirror.get(key) === value) return
      await write(key, value)
    },
    async removeToken(key) {
      await write(key, null)
    },
    tokenKeys: () => [...mirror.keys()],
    close() {
      channel?.close()
      channel = undefined
      void backend?.then((store) => store?.db.close())
    },
  }
}

const shared = createTokenStorage({ migrate: migrateLegacyTokens })

export const loadTokens = shared.loadTokens
export const getToken = shared.getToken
export const setToken = shared.setToken
export const removeToken = shared.removeToken
export const tokenKeys = shared.tokenKeys
