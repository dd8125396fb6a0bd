// Calls of the moderation console: the admin token from the protected token storage, `fetch`
// without caching, a JSON body, and the envelope's `data` as the answer.
import { apiEnvironment } from '@/core/api/apiEnvironment'
import { ApiFailure } from '@/core/api/apiError'
import { ADMIN_TOKEN } from '@/core/session/sessionKeys'
import { getToken } from '@/core/session/tokenStorage'

export const ADMIN_SIGN_IN_TEXT = '请先登录管理后台。'
export const ADMIN_FAILURE_TEXT = '操作失败，请重试。'

export interface AdminRequest {
  method?: string
  query?: Record<string, string | number | undefined>
  body?: unknown
  binary?: boolean
}

function address(path: string, query: AdminRequest['query']): string {
  const params = new URLSearchParams()
  for (const [key, value] of Object.entries(query ?? {})) if (value !== undefined) params.set(key, String(value))
  const text = params.toString()
  return `${apiEnvironment.getCurrentApiUrl()}${path}${text ? `?${text}` : ''}`
}

export async function adminFetch<T>(path: string, request: AdminRequest = {}): Promise<T> {
  const token = getToken(ADMIN_TOKEN)
  if (!token) throw new ApiFailure(ADMIN_SIGN_IN_TEXT)
  const headers: Record<string, string> = { Authorization: `Bearer ${token}` }
  if (request.body !== undefined) headers['Content-Type'] = 'application/json'
  const answer = await fetch(address(path, request.query), {
    method: request.method ?? 'GET', cache: 'no-store', headers,
    body: request.body === undefined ? undefined : JSON.stringify(request.body),
  })
  if (request.binary && answer.ok) return (await answer.blob()) as T
  const body = (await answer.json().catch(() => null)) as { success?: unknown; data?: T; message?: unknown } | null
  if (!answer.ok || body?.success === false) {
    const message = typeof body?.message === 'string' && body.message ? body.message : ADMIN_FAILURE_TEXT
    throw new ApiFailure(message, { status: answer.status, data: body })
  }
  return body?.data as T
}
