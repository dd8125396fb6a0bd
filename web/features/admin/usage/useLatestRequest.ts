// The statistics panels' request discipline: each load aborts the one before and takes a new
// number; an answer or error counts only while its number is the latest and the panel is mounted.
import { getCurrentInstance, onBeforeUnmount } from 'vue'

export interface LatestRequest {
  /** Runs `load` with its abort signal; resolves to null when a newer load or the unmount overtook it. */
  run<T>(load: (signal: AbortSignal) => Promise<T>): Promise<{ value: T } | { error: unknown } | null>
  dispose(): void
}

export function createLatestRequest(): LatestRequest {
  let ticket = 0
  let controller: AbortController | undefined
  let disposed = false
  return {
    async run(load) {
      const mine = ++ticket
      controller?.abort()
      const own = (controller = new AbortController())
      const current = () => !disposed && mine === ticket
      try {
        const value = await load(own.signal)
        return current() ? { value } : null
      } catch (error) {
        return current() ? { error } : null
      }
    },
    dispose() {
      disposed = true
      controller?.abort()
    },
  }
}

/** The same, disposed with the component that uses it. */
export function useLatestRequest(): LatestRequest {
  const request = createLatestRequest()
  if (getCurrentInstance()) onBeforeUnmount(request.dispose)
  return request
}

/** The message a failed statistic shows: the service's, else the panel's own text. */
export function failureText(error: unknown, fallback = '读取失败'): string {
  return error instanceof Error && error.message && error.name !== 'AbortError' ? error.message : fallback
}
