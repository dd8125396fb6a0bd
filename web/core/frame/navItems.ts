// The main navigation of the frame, shared by the sidebar and the mobile navigation.

export interface NavItem {
  href: string
  labelKey: string
  icon: string
}

export const navItems: readonly NavItem[] = [
  { href: '/app', labelKey: 'app.nav.record', icon: 'bi-house' },
  { href: '/todo', labelKey: 'app.nav.todo', icon: 'bi-check2-square' },
  { href: '/diary', labelKey: 'app.nav.diary', icon: 'bi-journal-text' },
  { href: '/analytics', labelKey: 'app.nav.analytics', icon: 'bi-bar-chart' },
  { href: '/tags', labelKey: 'app.tagManagement', icon: 'bi-tags' },
]

export function isNavActive(href: string, path: string): boolean {
  if (href === '/app') return path === '/app'
  return path.startsWith(href)
}

/** The count a badge shows: the number, or "99+" above 99. */
export function badgeCount(n: number): string {
  return n > 99 ? '99+' : String(n)
}
