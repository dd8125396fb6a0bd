// Fires once a time has come. A timer longer than 2^31 - 1 ms fires at once, so it waits at most a
// day at a time and checks again.
export const MAX_WAIT_MS = 24 * 3600_000

export function watchExpiry(expiresAt: number, onExpired: () => void, now: () => number = Date.now): () => void {
  let handle: ReturnType<typeof setTimeout> | undefined
  const check = () => {
    const left = expiresAt - now()
    if (left <= 0) onExpired()
    else handle = setTimeout(check, Math.min(left, MAX_WAIT_MS))
  }
  check()
  return () => clearTimeout(handle)
}
