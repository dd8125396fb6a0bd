// A small fetch-based client for callers that need an abort signal or no time limit. Its
// failures have the axios error shape, so callers handle both clients alike. It raises no
// window events.
import { AUTH_TOKEN } from '@/core/session/sessionKeys'
import { getToken } from '@/core/session/tokenStorage'
import type { ApiEnvelope } from './apiEnvelope'
import { ApiFailure } from './apiError'
import { apiEnvironment } from './apiEnvironment'

export interface FetchRequestOptions {
  method?: string
  body?: unknown
  signal?: AbortSignal
  headers?: Record<string, string>
}

const FALLBACK_BODY = { message: '请求失败' }

function textOf(body: unknown, fallback: string): string {
  const { message, error } = (body ?? {}) as Partial<ApiEnvelope>
  return message || error || fallback
}

/** The body read as JSON; undefined when there is none at all (a 204, or an empty 200). */
async function readJson(response: Response): Promise<unknown> {
  const text = await response.text()
  return text.trim() === '' ? undefined : JSON.parse(text)
}

export const fetchClient = {
  async request<T = unknown>(path: string, options: FetchRequestOptions = {}): Promise<T> {
    const token = getToken(AUTH_TOKEN)
    const headers: Record<string, string> = {
      'Content-Type': 'application/json',
      ...(token ? { Authorization: `Bearer ${token}` } : {}),
      ...options.headers,
    }
    const response = await fetch(`${apiEnvironment.getCurrentApiUrl()}${path}`, {
      method: options.method ?? 'GET',
      headers,
      body: options.body === undefined ? undefined : JSON.stringify(options.body),
      signal: options.signal,
    })
    if (!response.ok) {
      const data: unknown = (await readJson(response).catch(() => undefined)) ?? { ...FALLBACK_BODY }
      throw new ApiFailure(textOf(data, FALLBACK_BODY.message), { status: response.status, data })
    }
    let body: ApiEnvelope<T> | undefined
    try {
      body = (await readJson(response)) as ApiEnvelope<T> | undefined
    } catch {
      throw new ApiFailure(FALLBACK_BODY.message, { status: response.status, data: { ...FALLBACK_BODY } })
    }
    // A success without a body has nothing to hand over.
    if (body === undefined) return undefined as T
    if (body?.success !== true) {
      throw new ApiFailure(textOf(body, FALLBACK_BODY.message), { status: response.status, data: body })
    }
    return body.data as T
  },
}
