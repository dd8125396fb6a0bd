// Names of the session's storage keys, shared by the protected token storage and browser storage.

export const AUTH_TOKEN = 'auth_token'
export const ADMIN_TOKEN = 'admin_token'
export const USER_INFO = 'user_info'
export const SAVED_ACCOUNTS = 'saved_accounts'
export const ADMIN_INFO = 'admin_info'

/** A saved account's token lives in the protected storage under this key. */
export function savedAccountTokenKey(userId: number | string): string {
  return `${SAVED_ACCOUNTS}:${userId}`
}
