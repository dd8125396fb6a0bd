import { getToken } from '@/core/session/tokenStorage'
import { AUTH_TOKEN } from '@/core/session/sessionKeys'
import { isSharedReviewPath } from './sharedReviewPath'
import { trackProductEvent } from './trackProductEvent'

export type FirstUseFeature = 'diary' | 'timeline' | 'focus' | 'tag_analysis'

/** The router's hook after each navigation. */
export function trackPageEvents(path: string): void {
  if (isSharedReviewPath(path)) return
  if (path === '/') trackProductEvent('landing_view', {}, { oncePerSession: true, pagePath: path })
  if (getToken(AUTH_TOKEN)) trackProductEvent('session_identified', {}, { oncePerSession: true, pagePath: path })
}

const reportedFirstUse = new Map<string, string>()

/** "feature_first_use" once per feature and session token in this page. */
export function reportFeatureFirstUse(feature: FirstUseFeature): void {
  try {
    if (isSharedReviewPath(window.location.pathname)) return
    const token = getToken(AUTH_TOKEN)
    if (!token || reportedFirstUse.get(feature) === token) return
    reportedFirstUse.set(feature, token)
    trackProductEvent('feature_first_use', { feature }, { dedupeMs: 0 })
  } catch {
    // best effort
  }
}

export function trackLandingCta(mode: string): void {
  if (mode !== 'register') return
  trackProductEvent('landing_cta_click', { mode, source: 'landing' }, { pagePath: '/' })
}

export function resetPageEventsForTests(): void {
  reportedFirstUse.clear()
}
