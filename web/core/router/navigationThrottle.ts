/** Milliseconds on a monotonic clock; injectable so tests drive time. */
export type Clock = () => number

export const NAVIGATION_GAP_MS = 300

export interface NavigationThrottle {
  /** Accepts and stamps a navigation, or refuses it when it comes within the gap of the last accepted one. */
  accept(): boolean
  /** Runs `navigate` with the throttle off: for navigations the app makes itself. */
  exempt<T>(navigate: () => Promise<T>): Promise<T>
  readonly exempted: boolean
}

export function createNavigationThrottle(
  clock: Clock = () => performance.now(),
  gapMs = NAVIGATION_GAP_MS,
): NavigationThrottle {
  // A monotonic clock starts near 0 at page load: nothing accepted yet must not refuse the first click.
  let lastAccepted = Number.NEGATIVE_INFINITY
  let exemptDepth = 0
  return {
    accept() {
      const now = clock()
      if (now - lastAccepted < gapMs) return false
      lastAccepted = now
      return true
    },
    async exempt(navigate) {
      exemptDepth++
      try {
        return await navigate()
      } finally {
        exemptDepth--
      }
    },
    get exempted() {
      return exemptDepth > 0
    },
  }
}
