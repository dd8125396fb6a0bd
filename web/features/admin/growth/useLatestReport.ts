// A report the console frame loads for a tab (on every opening and on the panel's own buttons):
// only the latest load's answer or failure is shown, so a slow answer for an earlier period never
// replaces the one the user asked for last.
import { ref, shallowRef } from 'vue'
import type { ApiEnvelope } from '@/core/api/apiEnvelope'
import { useLatestRequest } from '../usage/useLatestRequest'

/** The service's own message of a failed report request, if it sent one. */
export function serviceMessage(error: unknown): string {
  const message = (error as { response?: { data?: { message?: unknown } } } | null)?.response?.data?.message
  return typeof message === 'string' ? message : ''
}

export function useLatestReport<A extends unknown[]>(
  request: (signal: AbortSignal, ...args: A) => Promise<ApiEnvelope>,
  failure: (error: unknown) => string,
) {
  const data = shallowRef<unknown>(null)
  const error = ref('')
  const latest = useLatestRequest()

  async function load(...args: A): Promise<void> {
    const outcome = await latest.run(async signal => {
      const body = await request(signal, ...args)
      if (!body?.success) throw new Error(body?.message || '读取失败')
      return body.data
    })
    if (!outcome) return
    if ('value' in outcome) {
      data.value = outcome.value
      error.value = ''
    } else {
      console.error('报表加载失败', outcome.error)
      error.value = failure(outcome.error)
    }
  }

  return { data, error, load }
}
