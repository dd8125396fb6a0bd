// One console request whose caller needs the HTTP status beside the envelope: the actions tell a
// refused answer (2xx, `success` false, the service's message) from a failed one.
import { adminUrl, type AdminEnvelope, type AdminFetcher } from '../adminFetch'

export interface AdminAnswer<T> {
  ok: boolean
  status: number
  statusText: string
  body: AdminEnvelope<T> | null
}

export async function adminCall<T = unknown>(fetcher: AdminFetcher, path: string, init?: RequestInit): Promise<AdminAnswer<T>> {
  const response = await fetcher(adminUrl(path), init)
  let body: AdminEnvelope<T> | null
  try {
    body = (await response.json()) as AdminEnvelope<T>
  } catch {
    body = null
  }
  return { ok: response.ok, status: response.status, statusText: response.statusText, body }
}

export const jsonBody = (method: string, value: unknown): RequestInit => ({ method, body: JSON.stringify(value) })

/** Accepted: a 2xx answer whose envelope says `success`. */
export const accepted = (answer: AdminAnswer<unknown>): boolean => answer.ok && answer.body?.success === true
