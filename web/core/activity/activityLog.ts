// The activity log: what a signed-in user did, one request per activity on the main client.
// Best effort: nothing here ever reaches the user.
import { activityApi } from '@/core/api/services/activityApi'
import { AUTH_TOKEN } from '@/core/session/sessionKeys'
import { getToken } from '@/core/session/tokenStorage'

export const ActivityType = {
  LOGIN: 'login',
  REGISTER: 'register',
  CREATE_RECORD: 'create_record',
  EDIT_RECORD: 'edit_record',
  DELETE_RECORD: 'delete_record',
  CREATE_DAY_THEME: 'create_day_theme',
  CREATE_REVIEW: 'create_review',
  CREATE_WEEKLY_JOURNAL: 'create_weekly_journal',
  PUBLISH_WEEKLY_JOURNAL: 'publish_weekly_journal',
  AI_ANALYSIS: 'ai_analysis',
  EXPORT_DATA: 'export_data',
  CALENDAR_SYNC: 'calendar_sync',
  VIEW_ANALYTICS: 'view_analytics',
  VIEW_TIMELINE: 'view_timeline',
  CREATE_TODO: 'create_todo',
  COMPLETE_TODO: 'complete_todo',
  DELETE_TODO: 'delete_todo',
  VIEW_TODO_LIST: 'view_todo_list',
  FEATURE_USAGE: 'feature_usage',
} as const

export type ActivityTypeValue = (typeof ActivityType)[keyof typeof ActivityType]

/** The detail of a `feature_usage` activity that reports a preference. */
export interface FeatureUsageDetail {
  featureKey: string
  featureName: string
  action: string
  actionName: string
  preferenceType?: string
  preferenceValue?: string
  preferenceLabel?: string
  [key: string]: unknown
}

// Views are reported once a minute per detail; a page that re-renders must not flood the log.
const VIEW_TYPES: ReadonlySet<string> = new Set([ActivityType.VIEW_ANALYTICS, ActivityType.VIEW_TIMELINE, ActivityType.VIEW_TODO_LIST])
const VIEW_WINDOW_MS = 60_000
const VIEW_KEYS_BEFORE_PRUNE = 100
const lastViewSent = new Map<string, number>()

function isRepeatedView(type: string, detail: Record<string, unknown> | undefined): boolean {
  const key = `${type}:${JSON.stringify(detail ?? {})}`
  const now = Date.now()
  const last = lastViewSent.get(key)
  if (last !== undefined && now - last < VIEW_WINDOW_MS) return true
  lastViewSent.set(key, now)
  if (lastViewSent.size > VIEW_KEYS_BEFORE_PRUNE) {
    for (const [stored, at] of lastViewSent) if (now - at > VIEW_WINDOW_MS) lastViewSent.delete(stored)
  }
  return false
}

export function logActivity(type: ActivityTypeValue, detail?: Record<string, unknown>): void {
  try {
    // Signed out, the service answers 401 and the main client would announce an expired session.
    if (!getToken(AUTH_TOKEN)) return
    if (VIEW_TYPES.has(type) && isRepeatedView(type, detail)) return
  } catch {
    return
  }
  queueMicrotask(() => {
    try {
      activityApi.log(type, detail).catch(() => undefined)
    } catch {
      // best effort
    }
  })
}

export function logFeatureUsage(detail: FeatureUsageDetail): void {
  logActivity(ActivityType.FEATURE_USAGE, detail)
}

export function resetActivityLogForTests(): void {
  lastViewSent.clear()
}
