import { createRouter, createWebHistory, type RouteLocationRaw, type Router, type RouterHistory } from 'vue-router'
import { apiEnvironment } from '@/core/api/apiEnvironment'
import { trackPageEvents } from '@/core/activity/pageEvents'
import { ADMIN_TOKEN } from '@/core/session/sessionKeys'
import { getToken } from '@/core/session/tokenStorage'
import { useAuthStore } from '@/core/stores/auth'
import { guardNavigation, type SessionPort } from './navigationGuard'
import { createNavigationThrottle, type Clock, type NavigationThrottle } from './navigationThrottle'
import { applyPageMeta } from './pageMeta'
import { routes } from './routes'
import { scrollOnNavigation } from './scrollOnNavigation'

export interface AppRouterOptions {
  history?: RouterHistory
  clock?: Clock
  session?: () => SessionPort
  hasAdminToken?: () => boolean
  /** After each navigation; the page metadata and usage events by default. */
  afterNavigation?: (path: string) => void
}

const throttles = new WeakMap<Router, NavigationThrottle>()

function afterNavigationDefault(path: string): void {
  applyPageMeta(document, path, apiEnvironment.productOrigin())
  trackPageEvents(path)
}

export function createAppRouter(options: AppRouterOptions = {}): Router {
  const router = createRouter({ history: options.history ?? createWebHistory('/'), routes, scrollBehavior: scrollOnNavigation })
  const throttle = createNavigationThrottle(options.clock)
  throttles.set(router, throttle)
  const deps = {
    session: options.session ?? (() => useAuthStore()),
    hasAdminToken: options.hasAdminToken ?? (() => Boolean(getToken(ADMIN_TOKEN))),
    throttle,
    replaceAddress: (to: RouteLocationRaw) => replaceAddressNow(router, to),
  }
  router.beforeEach((to, from) => guardNavigation(to, from, deps))
  const afterNavigation = options.afterNavigation ?? afterNavigationDefault
  router.afterEach((to, _from, failure) => {
    if (!failure) afterNavigation(to.path)
  })
  return router
}

/**
 * Opens a page after the session changed (sign-out, expiry, account switch). Such a navigation
 * follows the user's own by a moment and must never be eaten by the throttle.
 */
export function navigateAfterSessionChange(router: Router, to: RouteLocationRaw): ReturnType<Router['push']> {
  const throttle = throttles.get(router)
  return throttle ? throttle.exempt(() => router.push(to)) : router.push(to)
}

/**
 * Writes `to` into the address bar and the current history entry at once, without waiting for a
 * navigation: for addresses that carry a token, which must not stay there while anything awaits.
 * A navigation to `to` should follow, so that the route matches the address again.
 */
export function replaceAddressNow(router: Router, to: RouteLocationRaw): void {
  router.options.history.replace(router.resolve(to).fullPath)
}
