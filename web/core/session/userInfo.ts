// `user_info`: the signed-in account's record in browser storage (never its token).
import { USER_INFO } from './sessionKeys'
import { isUser, type User } from './user'

/** The stored user; missing or unreadable text counts as none. */
export function readUserInfo(): User | null {
  try {
    const parsed: unknown = JSON.parse(localStorage.getItem(USER_INFO) ?? 'null')
    return isUser(parsed) ? parsed : null
  } catch {
    return null
  }
}

export function writeUserInfo(user: User): void {
  try {
    localStorage.setItem(USER_INFO, JSON.stringify(user))
  } catch {
    // a refused write leaves the session for this page only
  }
}

export function clearUserInfo(): void {
  try {
    localStorage.removeItem(USER_INFO)
  } catch {
    // nothing stored to clear
  }
}
