// Browser storage that never throws: where storage is blocked (private modes, a full quota, a sandboxed
// frame) a read answers "nothing kept" and a write reports false, and the value lives in the page only.

export interface SafeStorage {
  get(key: string): string | null
  /** False when the browser refused the write. */
  set(key: string, value: string): boolean
  remove(key: string): void
  /** The parsed JSON under the key; null when absent or unreadable. Callers still check its shape. */
  getJson(key: string): unknown
  setJson(key: string, value: unknown): boolean
  /** Every key held, for callers that look for their own prefix. */
  keys(): string[]
}

/** A safe view of a storage area; the area is looked up on every call, since even that may throw. */
export function safeStorage(area: () => Storage): SafeStorage {
  function attempt<T>(use: (storage: Storage) => T, otherwise: T): T {
    try {
      return use(area())
    } catch {
      return otherwise
    }
  }
  const get = (key: string) => attempt((s) => s.getItem(key), null)
  const set = (key: string, value: string) =>
    attempt((s) => {
      s.setItem(key, value)
      return true
    }, false)
  return {
    get,
    set,
    remove: (key) => attempt((s) => s.removeItem(key), undefined),
    getJson(key) {
      const text = get(key)
      if (text === null) return null
      try {
        return JSON.parse(text) as unknown
      } catch {
        return null
      }
    },
    setJson: (key, value) => set(key, JSON.stringify(value)),
    keys: () => attempt((s) => Array.from({ length: s.length }, (_, i) => s.key(i)).filter((k): k is string => k !== null), []),
  }
}

/** Kept across restarts and shared by the app's windows. */
export const localStore = safeStorage(() => window.localStorage)
/** Kept for one window (tab) across its reloads. */
export const sessionStore = safeStorage(() => window.sessionStorage)
