import type { LocaleCode } from './locales'

/**
 * Where each namespace of each locale comes from: `own` hand-written under web/locales/<locale>/,
 * `table` expanded from a string table, `built` assembled from interface strings, `absent` falls back to zh.
 */
export type NamespaceSource = 'own' | 'table' | 'built' | 'absent'

type Row = readonly [zh: NamespaceSource, zhTW: NamespaceSource, en: NamespaceSource, jaEsKo: NamespaceSource]

const O = 'own'
const T = 'table'
const B = 'built'
const A = 'absent'

const rows: Record<string, Row> = {
  interface202610: [T, T, T, T],
  todo1013: [O, T, O, T],
  timeline1014: [O, A, O, A],
  imprint1014: [O, A, O, A],
  analytics1014: [O, A, O, A],
  help1013: [O, A, O, A],
  auth1013: [O, B, O, B],
  landing1013: [O, A, O, A],
  wakeCheckin: [O, A, O, A],
  quickTheme: [O, B, O, B],
  tagRanking: [O, O, O, O],
  timeRecord: [O, O, O, O],
  app: [O, O, O, O],
  timeline: [O, O, O, O],
  diary: [O, O, O, O],
  analytics: [O, O, O, O],
  todo: [O, O, O, O],
  auth: [O, O, O, O],
  settingsPage: [O, O, O, O],
  verifyEmailPage: [O, A, O, O],
  resetPasswordPage: [O, A, O, O],
  completedTasksPage: [O, A, O, O],
  todoCalendarPage: [O, A, O, O],
  todoHistoryPage: [O, O, O, O],
  inboxPage: [O, A, O, O],
  memoEditor: [O, O, O, O],
  quickButtonsBar: [O, O, O, O],
  timelineSearch: [O, O, O, O],
  recordEditModal: [O, O, O, O],
  quickButtonEditModal: [O, O, O, O],
  dailyReviewEditor: [O, O, O, O],
  todoModal: [O, O, O, O],
  taskDetailPanel: [O, O, O, O],
  assistant: [O, A, O, A],
  growth: [O, A, O, A],
  wechatBind: [O, A, O, A],
  onboarding: [O, A, O, A],
}

export const NAMESPACES = Object.keys(rows)

export function namespaceSource(namespace: string, locale: LocaleCode): NamespaceSource | undefined {
  const row = rows[namespace]
  if (!row) return undefined
  if (locale === 'zh') return row[0]
  if (locale === 'zh-TW') return row[1]
  if (locale === 'en') return row[2]
  return row[3]
}
