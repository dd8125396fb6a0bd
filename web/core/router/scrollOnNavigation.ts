// Where the window stands after a navigation: a new page opens at its top, back and forward return to
// where the user was, and a change of only the query or the fragment leaves the page where it is (the
// pages that use them scroll by themselves).
import type { RouteLocationNormalized } from 'vue-router'

type Place = { left: number; top: number } | { top: number } | false

export function scrollOnNavigation(
  to: Pick<RouteLocationNormalized, 'path'>,
  from: Pick<RouteLocationNormalized, 'path'>,
  saved: { left: number; top: number } | null,
): Place {
  if (saved) return saved
  if (to.path === from.path) return false
  return { top: 0 }
}
