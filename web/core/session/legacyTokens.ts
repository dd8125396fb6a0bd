// Older versions kept tokens as plain text in localStorage. At start-up each one is moved into
// the protected storage and the plain copy removed, but only once the protected copy is written:
// if that fails the token still serves this page and is tried again at the next start.
import { ADMIN_TOKEN, AUTH_TOKEN, SAVED_ACCOUNTS, savedAccountTokenKey } from './sessionKeys'

type Adopt = (key: string, value: string) => Promise<boolean>

const PLAIN_KEYS = [AUTH_TOKEN, ADMIN_TOKEN] as const

export async function migrateLegacyTokens(adopt: Adopt): Promise<void> {
  let storage: Storage
  try {
    storage = globalThis.localStorage
    if (!storage) return
  } catch {
    return
  }
  for (const key of PLAIN_KEYS) {
    const plain = storage.getItem(key)
    if (plain && (await adopt(key, plain))) storage.removeItem(key)
  }
  await migrateSavedAccounts(storage, adopt)
}

async function migrateSavedAccounts(storage: Storage, adopt: Adopt): Promise<void> {
  let entries: unknown
  try {
    entries = JSON.parse(storage.getItem(SAVED_ACCOUNTS) ?? 'null')
  } catch {
    return
  }
  if (!Array.isArray(entries)) return
  let changed = false
  for (const entry of entries as Array<Record<string, unknown>>) {
    const id = (entry?.user as { id?: unknown } | undefined)?.id
    if (typeof entry?.token !== 'string' || (typeof id !== 'number' && typeof id !== 'string')) continue
    if (await adopt(savedAccountTokenKey(id), entry.token)) {
      delete entry.token
      changed = true
    }
  }
  if (changed) storage.setItem(SAVED_ACCOUNTS, JSON.stringify(entries))
}
