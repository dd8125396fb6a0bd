// A read-only review link: a 43-character URL-safe token carried only in the address fragment.

const TOKEN_FORM = /^[A-Za-z0-9_-]{43}$/
export const SHARED_REVIEW_PATH = '/business-review/shared'

export function isShareToken(value: unknown): value is string {
  return typeof value === 'string' && TOKEN_FORM.test(value)
}

/** The token of a fragment read as a query string ("#token=…"); null when absent or malformed. */
export function tokenFromFragment(hash: string): string | null {
  const token = new URLSearchParams(hash.replace(/^#/, '')).get('token')
  return isShareToken(token) ? token : null
}

export function shareLinkUrl(origin: string, token: string): string {
  return `${origin.replace(/\/+$/, '')}${SHARED_REVIEW_PATH}#token=${token}`
}
