import type { RouteRecordRaw } from 'vue-router'
import { viewLoader } from './routeViews'

declare module 'vue-router' {
  interface RouteMeta {
    /** The page needs a signed-in user. */
    requiresAuth?: boolean
    /** The page needs an admin sign-in. */
    requiresAdmin?: boolean
  }
}

const page = (path: string, name: string, view: string, requiresAuth: boolean): RouteRecordRaw => ({
  path,
  name,
  component: viewLoader(view),
  meta: { requiresAuth },
})

// No catch-all: an unknown address renders an empty view inside the frame.
export const routes: RouteRecordRaw[] = [
  page('/', 'home', 'WelcomeView', false),
  page('/app', 'time-record', 'TimeRecordView', true),
  {
    path: '/timeline',
    name: 'timeline',
    meta: { requiresAuth: true },
    redirect: (to) => ({ path: '/app', query: { ...to.query, view: to.query.view || 'list' }, hash: to.hash }),
  },
  page('/business-review/shared', 'business-review-shared', 'BusinessReviewShareView', false),
  page('/analytics', 'analytics', 'AnalyticsView', true),
  page('/community', 'community', 'CommunityView', true),
  { path: '/insights', name: 'insights', redirect: { path: '/analytics', query: { tab: 'ov' } } },
  { path: '/gap-analysis', name: 'gap-analysis', redirect: { path: '/analytics', query: { tab: 'rh' } } },
  { path: '/pattern-analysis', name: 'pattern-analysis', redirect: { path: '/analytics', query: { tab: 'rh' } } },
  page('/todo', 'todo', 'TodoView', true),
  page('/inbox', 'inbox', 'InboxView', true),
  page('/week', 'week', 'WeekView', true),
  page('/todo-calendar', 'todo-calendar', 'TodoCalendarView', true),
  page('/completed-tasks', 'completed-tasks', 'CompletedTasksView', true),
  page('/todo-history', 'todo-history', 'TodoHistoryView', true),
  page('/diary', 'diary', 'DiaryView', true),
  page('/achievement', 'achievement', 'AchievementView', true),
  page('/guide', 'product-guide', 'ProductGuideView', false),
  page('/help', 'help', 'HelpCenterView', false),
  page('/settings', 'settings', 'SettingsTest', true),
  page('/tags', 'tag-management', 'TagsView', true),
  { path: '/tags-lab', name: 'tag-management-lab', redirect: '/tags' },
  page('/login', 'login', 'LoginView', false),
  page('/wechat-bind', 'wechat-bind', 'WechatBindView', false),
  page('/reset-password', 'reset-password', 'ResetPasswordView', false),
  page('/verify-email', 'verify-email', 'VerifyEmailView', false),
  page('/admin/login', 'admin-login', 'AdminLoginView', false),
  {
    path: '/admin/dashboard',
    name: 'admin-dashboard',
    component: viewLoader('AdminDashboardView'),
    meta: { requiresAuth: false, requiresAdmin: true },
  },
]
