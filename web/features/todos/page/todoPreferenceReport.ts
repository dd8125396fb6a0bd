// The daily report of the todo page's display preferences (card theme and default view), best effort.
import { logFeatureUsage } from '@/core/activity/activityLog'
import { AUTH_TOKEN } from '@/core/session/sessionKeys'
import { getToken } from '@/core/session/tokenStorage'
import type { DefaultView } from '../todoPagePrefs'

export const PREFERENCE_REPORT_KEY = 'brevana-todo-preference-report'
const THEME_KEY = 'inbox_theme'

export const defaultViewLabel = (view: DefaultView) => (view === 'week' ? '周任务看板' : '今日工作台')

export function reportDefaultView(view: DefaultView, action: 'snapshot' | 'select'): void {
  logFeatureUsage({
    featureKey: 'todo_default_view_preference',
    featureName: '待办默认主页',
    action,
    actionName: action === 'select' ? '选择默认主页' : '使用当前默认主页',
    preferenceType: 'todo_default_view',
    preferenceValue: view,
    preferenceLabel: defaultViewLabel(view),
  })
}

/** Once a local day per theme and default view; `themeName` names the stored card theme. */
export function sendDailyPreferenceReport(localDate: string, view: DefaultView, themeName: (id: string) => string): void {
  if (!getToken(AUTH_TOKEN)) return
  try {
    const theme = localStorage.getItem(THEME_KEY) || 'default'
    const stamp = [localDate, theme, view].join(':')
    if (localStorage.getItem(PREFERENCE_REPORT_KEY) === stamp) return
    logFeatureUsage({
      featureKey: 'kanban_theme_preference',
      featureName: '待办看板主题',
      action: 'snapshot',
      actionName: '使用当前看板主题',
      preferenceType: 'kanban_theme',
      preferenceValue: theme,
      preferenceLabel: themeName(theme),
    })
    reportDefaultView(view, 'snapshot')
    localStorage.setItem(PREFERENCE_REPORT_KEY, stamp)
  } catch {
    // usage reporting never disturbs the page
  }
}
