// The IndexedDB side of the protected token storage: one key record and the sealed tokens.

export interface SealedToken {
  iv: Uint8Array<ArrayBuffer>
  data: ArrayBuffer
}

const KEYS = 'keys'
const TOKENS = 'tokens'
const CIPHER_KEY = 'token-key'

function settle<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result)
    request.onerror = () => reject(request.error)
  })
}

function finished(tx: IDBTransaction): Promise<void> {
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve()
    tx.onerror = () => reject(tx.error)
    tx.onabort = () => reject(tx.error ?? new Error('transaction aborted'))
  })
}

export function openSessionDb(factory: IDBFactory, name: string): Promise<IDBDatabase> {
  const request = factory.open(name, 1)
  request.onupgradeneeded = () => {
    request.result.createObjectStore(KEYS)
    request.result.createObjectStore(TOKENS)
  }
  return settle(request)
}

/**
 * Stores `candidate` as the cipher key unless a key is already there, and returns the one kept.
 * One read-write transaction, so two windows starting at once agree on a single key.
 */
export async function keepFirstKey(db: IDBDatabase, candidate: CryptoKey): Promise<CryptoKey> {
  const tx = db.transaction(KEYS, 'readwrite')
  const store = tx.objectStore(KEYS)
  const existing = await settle(store.get(CIPHER_KEY))
  const kept = existing instanceof CryptoKey ? existing : candidate
  if (kept === candidate) store.put(candidate, CIPHER_KEY)
  await finished(tx)
  return kept
}

export async function readAllSealed(db: IDBDatabase): Promise<Map<string, SealedToken>> {
  const tx = db.transaction(TOKENS, 'readonly')
  const store = tx.objectStore(TOKENS)
  const [keys, values] = await Promise.all([settle(store.getAllKeys()), settle(store.getAll())])
  await finished(tx)
  return new Map(keys.map((key, i) => [String(key), values[i] as SealedToken]))
}

export async function readSealed(db: IDBDatabase, key: string): Promise<SealedToken | undefined> {
  const tx = db.transaction(TOKENS, 'readonly')
  const value = await settle(tx.objectStore(TOKENS).get(key))
  await finished(tx)
  return value as SealedToken | undefined
}

export async function writeSealed(db: IDBDatabase, key: string, sealed: SealedToken | null): Promise<void> {
  const tx = db.transaction(TOKENS, 'readwrite')
  if (sealed) tx.objectStore(TOKENS).put(sealed, key)
  else tx.objectStore(TOKENS).delete(key)
  await finished(tx)
}
