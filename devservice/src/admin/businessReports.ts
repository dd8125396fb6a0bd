// The owner's operating report, the monthly report and the Markdown of the AI analyses, read off the
// sample population and its AI calls.
import { addDays } from '../zoneTime'
import { aiCalls, inRange } from './aiUsageFigures'
import { type SamplePopulation, type SampleUser, activeWithin, sumDays } from './samplePopulation'

const round1 = (n: number) => Math.round(n * 10) / 10
const countBy = <T>(items: T[], key: (item: T) => string) => {
  const counts = new Map<string, number>()
  for (const item of items) counts.set(key(item), (counts.get(key(item)) ?? 0) + 1)
  return [...counts].map(([value, users]) => ({ value, users })).sort((a, b) => b.users - a.users)
}
const recordedIn = (u: SampleUser, from: number, to = 0) => sumDays(u, from, to).records > 0

function retained(pop: SamplePopulation, after: number): number {
  const base = pop.users.filter(u => u.joinedDay >= after + 1 && u.joinedDay <= after + 30)
  if (!base.length) return 0
  return round1(base.filter(u => u.days.has(u.joinedDay - after)).length / base.length * 100)
}

export function operatingReport(pop: SamplePopulation, generatedAt: string, pendingFeedback: number) {
  const week = pop.users.filter(u => u.joinedDay < 7)
  const calls30 = inRange(aiCalls(pop), { from: 29, to: 0 })
  const failures = calls30.filter(c => !c.success).length
  const recordingDays = (u: SampleUser) => [...u.days].filter(([d, a]) => d < 7 && a.records > 0).length
  const consistent = pop.users.filter(u => recordingDays(u) >= 3)
  return {
    generatedAt,
    currentPeriod: {
      label: '近 7 天',
      landingVisitors: week.length * 9 + 40,
      landingCtaRate: 18.4,
      newUsers: week.length,
      activeRecorders: pop.users.filter(u => recordedIn(u, 6)).length,
      records: pop.users.reduce((n, u) => n + sumDays(u, 6, 0).records, 0),
      consistentRecorders7d: consistent.length,
      weeklyValueUsers: consistent.filter(u => sumDays(u, 6, 0).reviews > 0).length,
      reportUsers: pop.users.filter(u => sumDays(u, 6, 0).reviews > 0).length,
    },
    retention: { label: '近 30 天注册用户', d1: retained(pop, 1), d7: retained(pop, 7), d30: retained(pop, 30) },
    operations: {
      recordUsers1d: pop.users.filter(u => recordedIn(u, 0)).length,
      recordUsers7d: pop.users.filter(u => recordedIn(u, 6)).length,
      recordUsers30d: pop.users.filter(u => recordedIn(u, 29)).length,
      todoUsers30d: pop.users.filter(u => sumDays(u, 29, 0).todosCreated > 0).length,
      aiCalls30d: calls30.length,
      aiFailureRate: calls30.length ? round1(failures / calls30.length * 100) : 0,
      aiFailures30d: failures,
      aiTokens30d: calls30.reduce((n, c) => n + c.tokensUsed, 0),
      pendingFeedback,
      totalUsers: pop.users.length,
      totalRecords: pop.users.reduce((n, u) => n + sumDays(u, Infinity, 0).records, 0),
    },
    acquisition: {
      campaignSources: countBy(pop.users.filter(u => u.joinedDay < 30), u => u.source),
      platforms: countBy(pop.users, u => (u.platform.startsWith('desktop') ? 'web' : u.platform)),
      registrationMethods: countBy(pop.users, u => (u.id % 3 === 0 ? 'email_password' : 'email_code')),
    },
    preferences: {
      appTheme: countBy(pop.users, u => u.theme),
      kanbanTheme: countBy(pop.users, u => u.kanbanTheme),
      todoDefaultView: countBy(pop.users, u => u.todoView),
      collectionNote: '偏好来自用户每日上报的设置，未上报的用户不计入。',
    },
    dataGaps: ['落地页访客为估算值，不含小程序与 App 入口。'],
  }
}

/** Days before today covered by a month, clipped to today; null for a month after this one. */
export function monthDays(today: string, month: string): { from: number; to: number } | null {
  const first = `${month}-01`
  if (first > today) return null
  const next = addDays(`${month}-28`, 4).slice(0, 7)
  const last = addDays(`${next}-01`, -1)
  const ago = (date: string) => Math.round((Date.parse(`${today}T00:00:00Z`) - Date.parse(`${date}T00:00:00Z`)) / 86_400_000)
  return { from: ago(first), to: Math.max(0, ago(last)) }
}

function monthFigures(pop: SamplePopulation, range: { from: number; to: number }) {
  const active = pop.users.filter(u => activeWithin(u, range.from, range.to))
  const sums = active.map(u => sumDays(u, range.from, range.to))
  const calls = inRange(aiCalls(pop), range)
  const failures = calls.filter(c => !c.success).length
  return {
    summary: {
      newUsers: pop.users.filter(u => u.joinedDay <= range.from && u.joinedDay >= range.to).length,
      activeUsers: active.length,
      records: sums.reduce((n, s) => n + s.records, 0),
      aiCost: Math.round(calls.reduce((n, c) => n + c.cost, 0) * 100) / 100,
    },
    activity: {
      monthlyActiveUsers: active.length,
      recordUsers: sums.filter(s => s.records > 0).length,
      records: sums.reduce((n, s) => n + s.records, 0),
      totalMinutes: sums.reduce((n, s) => n + s.minutes, 0),
      todosCreated: sums.reduce((n, s) => n + s.todosCreated, 0),
      todosCompleted: sums.reduce((n, s) => n + s.todosDone, 0),
      reviews: sums.reduce((n, s) => n + s.reviews, 0),
      aiCalls: calls.length,
      aiFailureRate: calls.length ? round1(failures / calls.length * 100) : 0,
    },
  }
}

const change = (now: number, before: number) => ({ changeRate: before === 0 ? null : round1((now - before) / before * 100) })

export function monthlyReport(pop: SamplePopulation, month: string) {
  const range = monthDays(pop.today, month)
  if (!range) return null
  const previousMonth = addDays(`${month}-01`, -1).slice(0, 7)
  const before = monthDays(pop.today, previousMonth)!
  const current = monthFigures(pop, range)
  const last = monthFigures(pop, before)
  const keys = ['newUsers', 'activeUsers', 'records', 'aiCost'] as const
  const risks = [
    current.activity.aiFailureRate > 5
      ? { level: 'high', title: 'AI 失败率偏高', detail: `本月 AI 失败率 ${current.activity.aiFailureRate}%` }
      : { level: 'low', title: 'AI 调用稳定', detail: `本月 AI 失败率 ${current.activity.aiFailureRate}%` },
    current.summary.newUsers < last.summary.newUsers
      ? { level: 'medium', title: '新增用户少于上月', detail: `${current.summary.newUsers} / ${last.summary.newUsers}` }
      : { level: 'low', title: '新增用户不低于上月', detail: `${current.summary.newUsers} / ${last.summary.newUsers}` },
  ]
  return {
    month,
    label: `${month.slice(0, 4)}年${Number(month.slice(5))}月`,
    current,
    previous: last,
    comparisons: Object.fromEntries(keys.map(k => [k, change(current.summary[k], last.summary[k])])),
    risks,
    notes: ['本月数据截至今日', '成本为预估值'],
  }
}

export function businessAnalysisMarkdown(totalUsers: number, recordUsers30d: number): string {
  return [
    '## 总体判断',
    `累计 **${totalUsers}** 位用户，近 30 天 **${recordUsers30d}** 人留下记录。`,
    '### 建议',
    '1. 先验证注册到第一条记录的路径',
    '2. 结合反馈主题排查首周流失',
    '- 事实：记录用户占比稳定',
    '- 推断：首周引导仍有改进空间',
  ].join('\n')
}

/** A report as a model might answer it, with markup that must never run in the console. */
export const MARKUP_REPORT = [
  '## 总体判断',
  '**注册转化**保持稳定。',
  '<script>window.__analysisScriptRan = true</script>',
  '<img src="x" onerror="window.__analysisScriptRan = true">',
  '- 第一条建议',
  '- 第二条建议',
].join('\n')

export function monthlyAnalysisMarkdown(label: string, summary: { newUsers: number; activeUsers: number; records: number }): string {
  return [
    `## ${label}概况`,
    `新增 **${summary.newUsers}** 人，活跃 **${summary.activeUsers}** 人，新增记录 ${summary.records} 条。`,
    '',
    '### 下月重点',
    '- 首条记录引导',
    '- AI 失败重试',
  ].join('\n')
}
