// The transport of the todo data access: the API base, the session's bearer token, the envelope's `data`.
import { fetchClient, type FetchRequestOptions } from '@/core/api/fetchClient'

export interface TodoHttp {
  request<T = unknown>(path: string, options?: FetchRequestOptions): Promise<T>
}

export const defaultTodoHttp: TodoHttp = fetchClient

/** A query string from the given entries, skipping undefined ones. */
export function queryOf(params: Record<string, string | undefined>): string {
  const search = new URLSearchParams()
  for (const [key, value] of Object.entries(params)) if (value !== undefined) search.set(key, value)
  const text = search.toString()
  return text ? `?${text}` : ''
}
