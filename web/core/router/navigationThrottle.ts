/** Milliseconds on a monotonic clock; injectable so tests drive time. */
export type Clock = () => number

export const NAVIGATION_GAP_MS = 300

export interface NavigationThrottle {
  /**
   * Accepts and stamps a navigation, or refuses it when it comes within the gap of the last
   * accepted one. A navigation the app exempted is accepted without a stamp.
   */
  accept(): boolean
  /** Runs `navigate` with one navigation exempt from the throttle: the one the app makes itself. */
  exempt<T>(navigate: () => Promise<T>): Promise<T>
}

export function createNavigationThrottle(
  clock: Clock = () => performance.now(),
  gapMs = NAVIGATION_GAP_MS,
): NavigationThrottle {
  // A monotonic clock starts near 0 at page load: nothing accepted yet must not refuse the first click.
  let lastAccepted = Number.NEGATIVE_INFINITY
  // One pass per exempt call, used by the first navigation that reaches the throttle and dropped
  // when the app's navigation settles, so a click made meanwhile is throttled as usual.
  const passes = new Set<symbol>()
  return {
    accept() {
      const pass = passes.values().next()
      if (!pass.done) {
        passes.delete(pass.value)
        return true
      }
      const now = clock()
      if (now - lastAccepted < gapMs) return false
      lastAccepted = now
      return true
    },
    async exempt(navigate) {
      const pass = Symbol('exempt navigation')
      passes.add(pass)
      try {
        return await navigate()
      } finally {
        passes.delete(pass)
      }
    },
  }
}
