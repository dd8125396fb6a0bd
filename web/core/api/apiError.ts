// Failed calls of every client share one shape: a `response` with `status` and `data`, the
// service's `message` or `error` inside `data`. `apiErrorText` is the one place that turns a
// failure into the text a view shows.
import { isAxiosError } from 'axios'
import type { ApiEnvelope } from './apiEnvelope'

export interface ApiErrorResponse {
  status: number
  data: unknown
}

/** A failure this front end raises itself: an answer that is not a success, or a refused input. */
export class ApiFailure extends Error {
  readonly response?: ApiErrorResponse

  constructor(message: string, response?: ApiErrorResponse) {
    super(message)
    this.name = 'ApiFailure'
    this.response = response
  }
}

/** Fails with the answer's `error`, else `message`, else `fallback`, unless it is a success. */
export function requireSuccess<T>(body: ApiEnvelope<T>, fallback: string): ApiEnvelope<T> {
  if (body?.success === true) return body
  throw new ApiFailure(body?.error || body?.message || fallback, { status: 200, data: body })
}

function responseOf(error: unknown): ApiErrorResponse | undefined {
  const response = (error as { response?: unknown } | null)?.response
  if (typeof response !== 'object' || response === null) return undefined
  return response as ApiErrorResponse
}

/** The HTTP status of a failed call: its response's, else one the error carries itself. */
export function httpStatus(error: unknown): number | undefined {
  const status = responseOf(error)?.status ?? (error as { status?: unknown } | null)?.status
  return typeof status === 'number' ? status : undefined
}

/** The service's `message` or `error` carried by a failed call, when there is one. */
export function serviceMessage(error: unknown): string | undefined {
  const data = responseOf(error)?.data as Partial<ApiEnvelope> | undefined
  if (typeof data !== 'object' || data === null) return undefined
  const text = [data.message, data.error].find((t) => typeof t === 'string' && t.trim() !== '')
  return text
}

/**
 * The text a view shows for a failed call: the service's own words, else the message of a
 * failure raised here, else the view's fallback. Transport errors (axios, fetch's TypeError,
 * aborts) speak English and are never shown.
 */
export function apiErrorText(error: unknown, fallback: string): string {
  const fromService = serviceMessage(error)
  if (fromService) return fromService
  const own = error instanceof Error && !isAxiosError(error) && (error.constructor === Error || error instanceof ApiFailure)
  return own && error.message ? error.message : fallback
}

/** What may be written to the console about a failure: never the request, whose headers hold the token. */
export function loggable(error: unknown): { name?: string; status?: number; message?: string } {
  if (!(error instanceof Error) && typeof error !== 'object') return { message: String(error) }
  return {
    name: (error as Error | null)?.name,
    status: httpStatus(error),
    message: serviceMessage(error) ?? (error as Error | null)?.message,
  }
}
