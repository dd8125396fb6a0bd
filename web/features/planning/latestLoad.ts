// Only the latest load applies, and none that finishes after the signed-in user changed.
export interface LoadTicket {
  /** Whether this load is still the one to apply. */
  current(): boolean
}

export function latestLoad(userId: () => number | null | undefined) {
  let count = 0
  return {
    begin(): LoadTicket {
      const mine = ++count
      const user = userId()
      return { current: () => mine === count && user === userId() }
    },
    /** Drops every load still in flight (the page went away or the user changed). */
    cancel(): void {
      count++
    },
  }
}
