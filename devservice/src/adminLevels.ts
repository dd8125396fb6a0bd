// Which admins may reach which `/admin` path. The console hides what a viewer may not open, but it
// decides from `admin_info`, which anyone can edit in their own browser; this table is the rule.

export type AdminLevel = 'all' | 'super' | 'owner'

export interface AdminViewer {
  role: string
  email: string
}

interface LevelRule {
  /** Methods the rule covers; every method when absent. */
  methods?: readonly string[]
  /** A path after `/api`: `:name` is one segment, a trailing `/*` any rest (or none). */
  pattern: string
  level: AdminLevel
}

const WRITES = ['POST', 'PUT', 'PATCH', 'DELETE'] as const

/** First match wins; a path no rule names is open to every admin. */
export const ADMIN_LEVELS: readonly LevelRule[] = [
  // The owner tabs and the owner's home pieces.
  { pattern: '/admin/today-overview', level: 'owner' },
  { pattern: '/admin/today-workbench', level: 'owner' },
  { pattern: '/admin/activity-monitor', level: 'owner' },
  { pattern: '/admin/partner-monitor', level: 'owner' },
  { pattern: '/admin/growth-funnel', level: 'owner' },
  { pattern: '/admin/location-distribution', level: 'owner' },
  { pattern: '/admin/location-base-map', level: 'owner' },
  { pattern: '/admin/home-checkins', level: 'owner' },
  { pattern: '/admin/scene-profiles', level: 'owner' },
  { pattern: '/admin/product-preview/*', level: 'owner' },
  { pattern: '/admin/business-review/*', level: 'owner' },
  { pattern: '/admin/business-report/*', level: 'owner' },
  { pattern: '/admin/monthly-report/*', level: 'owner' },
  { pattern: '/admin/ai/*', level: 'owner' },
  { pattern: '/admin/business-analysis', level: 'owner' },
  { pattern: '/admin/community/*', level: 'owner' },
  // Super admins: outreach, announcement writes, account changes.
  { pattern: '/admin/email-blast/*', level: 'super' },
  { methods: WRITES, pattern: '/admin/notifications/*', level: 'super' },
  { methods: WRITES, pattern: '/admin/users/:id/*', level: 'super' },
]

const compiled = ADMIN_LEVELS.map(rule => ({ rule, re: patternRegExp(rule.pattern) }))

function patternRegExp(pattern: string): RegExp {
  const rest = pattern.endsWith('/*')
  const body = (rest ? pattern.slice(0, -2) : pattern)
    .split('/')
    .map(part => (part.startsWith(':') ? '[^/]+' : part.replace(/[.*+?^${}()|[\]\\-]/g, '\\$&')))
    .join('/')
  return new RegExp(`^${body}${rest ? '(?:/.*)?' : ''}$`)
}

export function levelOf(method: string, path: string): AdminLevel {
  const upper = method.toUpperCase()
  for (const { rule, re } of compiled) {
    if (rule.methods && !rule.methods.includes(upper)) continue
    if (re.test(path)) return rule.level
  }
  return 'all'
}

export const ADMIN_ROLES: ReadonlySet<string> = new Set(['admin', 'readonly_admin', 'super_admin'])

/** The owner is the super admin whose address is the service's own owner setting. */
export function isOwner(viewer: AdminViewer, ownerEmail: string): boolean {
  const owner = ownerEmail.trim().toLowerCase()
  return owner !== '' && viewer.role === 'super_admin' && viewer.email.trim().toLowerCase() === owner
}

/** Null when the viewer may make the request; otherwise why not. */
export function refusal(viewer: AdminViewer, ownerEmail: string, method: string, path: string): string | null {
  const level = levelOf(method, path)
  if (level === 'owner' && !isOwner(viewer, ownerEmail)) return '该功能仅限系统所有者使用'
  if (level === 'super' && viewer.role !== 'super_admin') return '该功能仅限超级管理员使用'
  if (viewer.role === 'readonly_admin' && method.toUpperCase() !== 'GET' && method.toUpperCase() !== 'HEAD') {
    return '只读管理员不能修改数据'
  }
  return null
}
