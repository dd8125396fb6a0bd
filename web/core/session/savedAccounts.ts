// `saved_accounts`: every account signed in on this browser, so the switcher can change
// accounts without a password. The list (user and last sign-in) stays in localStorage; each
// entry's token is kept in the protected token storage.
import { SAVED_ACCOUNTS, savedAccountTokenKey } from './sessionKeys'
import { getToken, removeToken, setToken, tokenKeys } from './tokenStorage'
import { isUser, type User } from './user'

export interface SavedAccount {
  user: User
  token: string | null
  lastLoginTime: string
}

interface StoredEntry {
  user: User
  lastLoginTime: string
}

function readEntries(): StoredEntry[] {
  let text: string | null
  try {
    text = localStorage.getItem(SAVED_ACCOUNTS)
  } catch {
    return []
  }
  if (text === null) return []
  try {
    const parsed: unknown = JSON.parse(text)
    if (!Array.isArray(parsed)) return []
    return parsed
      .filter((entry): entry is StoredEntry => isUser(entry?.user))
      .map(({ user, lastLoginTime }) => ({ user, lastLoginTime }))
  } catch (error) {
    console.error('解析保存的账户列表失败:', error)
    return []
  }
}

function writeEntries(entries: StoredEntry[]): void {
  try {
    localStorage.setItem(SAVED_ACCOUNTS, JSON.stringify(entries))
  } catch {
    // a refused write keeps the list as it was
  }
}

export function getAllAccounts(): SavedAccount[] {
  return readEntries().map((entry) => ({ ...entry, token: getToken(savedAccountTokenKey(entry.user.id)) }))
}

/** Adds the account, or refreshes its entry in place, with the sign-in time now. */
export async function saveToAccountList(token: string, user: User): Promise<void> {
  const entries = readEntries()
  const entry = { user, lastLoginTime: new Date().toISOString() }
  const index = entries.findIndex((e) => e.user.id === user.id)
  if (index >= 0) entries[index] = entry
  else entries.push(entry)
  writeEntries(entries)
  await setToken(savedAccountTokenKey(user.id), token)
}

export async function removeAccount(userId: number): Promise<void> {
  writeEntries(readEntries().filter((e) => e.user.id !== userId))
  await removeToken(savedAccountTokenKey(userId))
}

export async function clearAccountList(): Promise<void> {
  try {
    localStorage.removeItem(SAVED_ACCOUNTS)
  } catch {
    // nothing stored to clear
  }
  const prefix = savedAccountTokenKey('')
  await Promise.all(tokenKeys().filter((key) => key.startsWith(prefix)).map((key) => removeToken(key)))
}
