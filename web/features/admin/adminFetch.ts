// The console's request function, handed to every panel as `fetcher`: the raw response of a fetch
// with the admin token, no time-out and no 401 rule. Callers parse the JSON and test `success`.
import { apiEnvironment } from '@/core/api/apiEnvironment'
import { adminToken } from './adminSession'

export type AdminFetcher = (url: string, options?: RequestInit) => Promise<Response>

/** A path under the API base, so nothing in the console calls the page's own origin. */
export function adminUrl(path: string): string {
  return `${apiEnvironment.getCurrentApiUrl()}${path}`
}

export function createAdminFetch(toSignIn: () => void): AdminFetcher {
  return async (url, options = {}) => {
    const token = adminToken()
    if (!token) {
      toSignIn()
      throw new Error('未登录')
    }
    const own = new Headers(options.headers)
    const headers = new Headers({ 'Content-Type': 'application/json', Authorization: `Bearer ${token}` })
    own.forEach((value, key) => headers.set(key, value))
    return fetch(url, { ...options, headers })
  }
}

export interface AdminEnvelope<T = unknown> {
  success?: boolean
  data?: T
  message?: string
  error?: string
}

/** The envelope of a fetcher answer; a non-2xx status or `success` not true fails with the service's text. */
export async function readAdminJson<T>(response: Response, fallback = '读取失败'): Promise<T> {
  let body: AdminEnvelope<T> | undefined
  try {
    body = (await response.json()) as AdminEnvelope<T>
  } catch {
    body = undefined
  }
  if (!response.ok || body?.success !== true) throw new Error(body?.message || body?.error || fallback)
  return body.data as T
}
