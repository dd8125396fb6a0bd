// Every call to action of the landing page leads to the sign-in page.
import type { Router } from 'vue-router'
import { trackProductEvent } from '@/core/activity/trackProductEvent'

export function openSignIn(router: Router, mode: 'login' | 'register', email?: string): void {
  if (mode === 'register') trackProductEvent('landing_cta_click', { mode, source: 'landing' })
  const query: Record<string, string> = { mode }
  const address = email?.trim()
  if (address) query.email = address
  void router.push({ path: '/login', query })
}
