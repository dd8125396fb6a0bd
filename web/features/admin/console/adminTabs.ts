// The console's sidebar groups and tabs with their access levels, and who may open what. The flags
// decide only what is shown: the service checks every request against its own level table.

export type TabLevel = 'all' | 'super' | 'owner'

export interface AdminTab {
  id: string
  label: string
  level: TabLevel
}

export interface AdminGroup {
  key: string
  label: string
  icon: string
  description: string
  tabs: readonly AdminTab[]
}

const all = (id: string, label: string): AdminTab => ({ id, label, level: 'all' })
const owner = (id: string, label: string): AdminTab => ({ id, label, level: 'owner' })

export const ADMIN_GROUPS: readonly AdminGroup[] = [
  { key: 'home', label: '首页', icon: 'bi-house-door', description: '先看今日使用、注册与记录，再看需要处理的事。', tabs: [all('overview', '首页')] },
  {
    key: 'growth', label: '使用统计', icon: 'bi-bar-chart', description: '查看用户行为、偏好、使用排名与成就。',
    tabs: [all('user-activity', '用户行为'), owner('home-checkins', '打卡统计'), owner('scene-profiles', '角色选择'), all('rankings', '用户排名'), all('growth', '成就管理')],
  },
  {
    key: 'commercial', label: '转化与改进', icon: 'bi-graph-up-arrow',
    description: '面向合伙人的只读汇总：注册、激活、留存、渠道与功能转化，不含收入或个人明细。',
    tabs: [all('commercial-summary', '转化与改进')],
  },
  {
    key: 'reach', label: '反馈与通知', icon: 'bi-chat-left-text', description: '处理反馈、发布系统通知与群发邮件。',
    tabs: [all('feedback', '意见反馈'), all('notifications', '系统通知'), owner('community-review', '交流内容审核'), { id: 'email-blast', label: '群发邮件', level: 'super' }],
  },
  { key: 'users', label: '用户管理', icon: 'bi-people', description: '查找用户、管理账号资料与新人引导。', tabs: [all('users', '用户列表'), all('onboarding', '新人引导')] },
  { key: 'sys', label: '系统与接口', icon: 'bi-gear', description: '管理系统设置、存储和开放接口使用。', tabs: [all('storage', '存储管理'), all('pat-users', 'API 接入用户')] },
  {
    key: 'owner', label: '仅你可见', icon: 'bi-shield-lock', description: '这一组页面只有系统所有者能看到，其他管理员的菜单没有，接口也会拒绝。',
    tabs: [
      owner('today-overview', '经营驾驶舱'), owner('business-review', '经营复盘'), owner('business-report', '商业分析报告'),
      owner('growth-funnel', '漏斗与留存'), owner('location-distribution', '用户地域'), owner('ai-monitor', 'AI 监控'),
      owner('ai-analysis', 'AI 分析'), owner('partner-monitor', '合伙人监控'), owner('product-preview', '新用户引导预览'),
    ],
  },
]

/** Captions above some groups. */
export const GROUP_CAPTIONS: Readonly<Record<string, string>> = { growth: '运营', users: '用户', sys: '系统', owner: '仅你可见' }

const byId = new Map(ADMIN_GROUPS.flatMap(g => g.tabs.map(t => [t.id, { tab: t, group: g }] as const)))

export function findTab(id: string): { tab: AdminTab; group: AdminGroup } | undefined {
  return byId.get(id)
}

/** A tab the table does not name counts as open to every admin. */
export function tabLevel(id: string): TabLevel {
  return byId.get(id)?.tab.level ?? 'all'
}

export interface ViewerFlags {
  isSuper: boolean
  isOwner: boolean
}

const normalized = (value: unknown) => (typeof value === 'string' ? value.trim().toLowerCase() : '')

export function viewerFlags(info: { role?: unknown; email?: unknown }, ownerEmail: string): ViewerFlags {
  const isSuper = info.role === 'super_admin'
  const owner = normalized(ownerEmail)
  return { isSuper, isOwner: isSuper && owner !== '' && normalized(info.email) === owner }
}

export function isTabAllowed(id: string, viewer: ViewerFlags): boolean {
  const level = tabLevel(id)
  return level === 'all' || (level === 'super' && viewer.isSuper) || (level === 'owner' && viewer.isOwner)
}

/** The groups with at least one allowed tab, each with its allowed tabs only. */
export function visibleGroups(viewer: ViewerFlags): AdminGroup[] {
  return ADMIN_GROUPS
    .map(g => ({ ...g, tabs: g.tabs.filter(t => isTabAllowed(t.id, viewer)) }))
    .filter(g => g.tabs.length > 0)
}

export function refusalText(id: string): string {
  return tabLevel(id) === 'owner' ? '该功能仅限系统所有者使用' : '该功能仅限超级管理员使用'
}

/** The badge text of an unread count: nothing at 0, "99+" above 99. */
export function unreadBadge(count: number): string {
  if (!(count > 0)) return ''
  return count > 99 ? '99+' : String(count)
}
