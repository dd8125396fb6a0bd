// The two window events the main client raises, and the request rules that decide them.

export const TOKEN_EXPIRED_EVENT = 'auth:token-expired'
export const TAGS_HISTORY_CHANGED_EVENT = 'tags:history-changed'

export interface TokenExpiredDetail {
  error: unknown
}

const WRITE_METHODS = new Set(['post', 'put', 'patch', 'delete'])
const RECORDS_WRITE_PATH = /^\/?records(?:\/\d+|\/batch|\/import)?\/?$/

// Requests that check credentials the user just typed: their views read a 401 as wrong input.
const CREDENTIAL_CHECKS = [
  ['post', 'auth/login'],
  ['post', 'auth/login-with-code'],
  ['put', 'auth/password'],
] as const

function pathOf(url: string | undefined): string {
  return (url ?? '').split(/[?#]/, 1)[0] ?? ''
}

export function isRecordsWrite(method: string | undefined, url: string | undefined): boolean {
  return WRITE_METHODS.has((method ?? 'get').toLowerCase()) && RECORDS_WRITE_PATH.test(pathOf(url))
}

export function isCredentialCheck(method: string | undefined, url: string | undefined): boolean {
  const verb = (method ?? 'get').toLowerCase()
  const path = pathOf(url).replace(/^\/+|\/+$/g, '')
  return CREDENTIAL_CHECKS.some(([m, p]) => m === verb && p === path)
}

export function raiseTokenExpired(error: unknown): void {
  if (typeof window === 'undefined') return
  window.dispatchEvent(new CustomEvent<TokenExpiredDetail>(TOKEN_EXPIRED_EVENT, { detail: { error } }))
}

export function raiseTagsHistoryChanged(): void {
  if (typeof window === 'undefined') return
  window.dispatchEvent(new Event(TAGS_HISTORY_CHANGED_EVENT))
}
