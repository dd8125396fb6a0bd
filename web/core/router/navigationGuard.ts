import { START_LOCATION, type LocationQuery, type RouteLocationNormalized, type RouteLocationRaw } from 'vue-router'
import { loggable } from '@/core/api/apiError'
import type { NavigationThrottle } from './navigationThrottle'
import { isSharedReviewPath } from './sharedReviewPath'

/** What the guard needs of the session: the `auth` store satisfies it. */
export interface SessionPort {
  readonly user: unknown
  readonly token: string | null
  readonly isAuthenticated: boolean
  initAuth(): unknown
  setToken(token: string): Promise<unknown>
}

export interface GuardDeps {
  session: () => SessionPort
  hasAdminToken: () => boolean
  throttle: NavigationThrottle
  /** Rewrites the address bar at once, ahead of the navigation that will settle on it. */
  replaceAddress?: (to: RouteLocationRaw) => void
}

/** `true` lets the navigation through, `false` cancels it, a location redirects to it. */
export type GuardDecision = true | false | RouteLocationRaw

function handOffToken(query: LocationQuery): string | null {
  const { token, source } = query
  return typeof token === 'string' && token !== '' && source === 'ios' ? token : null
}

export async function guardNavigation(
  to: RouteLocationNormalized,
  from: RouteLocationNormalized,
  deps: GuardDeps,
): Promise<GuardDecision> {
  if (isSharedReviewPath(to.path)) return true

  const session = deps.session()
  const token = handOffToken(to.query)
  if (token !== null) {
    const { token: _token, source: _source, ...query } = to.query
    const clean = { path: to.path, query, hash: to.hash }
    // On a page load the token's address is the current history entry: it leaves the address bar
    // before anything waits, and the redirect replaces it. A navigation inside the app has not
    // written its address yet, so there a plain redirect keeps the page before.
    const pageLoad = from === START_LOCATION
    if (pageLoad) deps.replaceAddress?.(clean)
    try {
      await session.setToken(token)
    } catch (error) {
      // Never the error itself: a failed request carries its Authorization header.
      console.error('❌ [路由守卫] iOS自动登录失败:', loggable(error))
    }
    return pageLoad ? { ...clean, replace: true } : clean
  }

  if (!session.user && !session.token) await session.initAuth()

  if (to.meta.requiresAdmin && !deps.hasAdminToken()) return '/admin/login'
  if (to.name === 'admin-login' && deps.hasAdminToken()) return '/admin/dashboard'
  if (to.meta.requiresAuth && !session.isAuthenticated) return '/'
  if ((to.name === 'home' || to.name === 'login') && session.isAuthenticated) return '/app'

  if (from.path !== '/' && to.path !== from.path && !deps.throttle.accept()) return false
  return true
}
