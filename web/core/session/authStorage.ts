// The session as stored: the bearer token (protected), `user_info`, and the saved accounts.
// Writes resolve once the token is stored, so a reload right after keeps the session.
import { clearAccountList, getAllAccounts, removeAccount, saveToAccountList } from './savedAccounts'
import { AUTH_TOKEN } from './sessionKeys'
import { getToken, removeToken, setToken } from './tokenStorage'
import type { User } from './user'
import { clearUserInfo, readUserInfo, writeUserInfo } from './userInfo'

export const authStorage = {
  async saveAuthInfo(token: string, user: User): Promise<void> {
    writeUserInfo(user)
    await setToken(AUTH_TOKEN, token)
    await saveToAccountList(token, user)
  },

  saveToAccountList,
  getAllAccounts,
  removeAccount,

  /** Makes a saved account the session; null when it is unknown or its token is gone. */
  async switchToAccount(userId: number): Promise<{ token: string; user: User } | null> {
    const entry = getAllAccounts().find((e) => e.user.id === userId)
    if (!entry?.token) return null
    await authStorage.saveAuthInfo(entry.token, entry.user)
    return { token: entry.token, user: entry.user }
  },

  /** A token handed over from outside: the stored user is not its owner until the profile says so. */
  async adoptToken(token: string): Promise<void> {
    clearUserInfo()
    await setToken(AUTH_TOKEN, token)
  },

  getAuthInfo: (): { token: string | null; user: User | null } => ({ token: getToken(AUTH_TOKEN), user: readUserInfo() }),

  async clearAuthInfo(): Promise<void> {
    clearUserInfo()
    await removeToken(AUTH_TOKEN)
  },

  async clearAllAccounts(): Promise<void> {
    await authStorage.clearAuthInfo()
    await clearAccountList()
  },

  isAuthenticated: (): boolean => Boolean(getToken(AUTH_TOKEN)),
}
