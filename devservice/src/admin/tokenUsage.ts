// Personal-token use for the console: counts and the request log, read off the tokens and the agent
// log (paths and times only; no contents are kept).
import type { State } from '../state'

const DAY_MS = 86_400_000
const DATE_IN_PATH = /\/(\d{4}-\d{2}-\d{2})(?:\/|$)/

const ACTIONS: Array<[method: string, path: RegExp, action: string]> = [
  ['GET', /^\/records(\/tags)?$/, '查看时间记录'],
  ['POST', /^\/records$/, '新增时间记录'],
  ['PUT', /^\/records\//, '编辑时间记录'],
  ['DELETE', /^\/records\//, '删除时间记录'],
  ['GET', /^\/(todos|inbox-categories)$/, '查看待办'],
  ['POST', /^\/todos$/, '新增待办'],
  ['PUT', /^\/todos\//, '更新待办'],
  ['DELETE', /^\/todos\//, '删除待办'],
  ['GET', /^\/weekly-journals\/[^/]+\/facts$/, '数据分析'],
  ['GET', /^\/(daily-reviews|weekly-journals)\//, '读复盘日记'],
  ['PUT', /^\/(daily-reviews|weekly-journals)\//, '写复盘日记'],
  ['POST', /^\/ai\//, 'AI分析'],
]

export function actionName(method: string, endpoint: string): string {
  return ACTIONS.find(([m, p]) => m === method && p.test(endpoint))?.[2] ?? '其他操作'
}

function entries(state: State) {
  return state.agentLog.map((e, i) => {
    const endpoint = e.path.replace(/^\/api/, '')
    const method = e.method ?? 'GET'
    return { id: i + 1, userId: e.userId, at: e.at, method, endpoint, action: actionName(method, endpoint) }
  })
}

export function tokenStats(state: State) {
  const now = state.now()
  const since = (days: number) => new Date(now - days * DAY_MS).toISOString()
  const all = entries(state)
  const week = all.filter(e => e.at >= since(7))
  const month = all.filter(e => e.at >= since(30))
  const actions = new Map<string, number>()
  for (const e of month) actions.set(e.action, (actions.get(e.action) ?? 0) + 1)
  const userStats = [...state.personalTokens].map(([userId, token]) => {
    const user = state.users.get(userId)
    return {
      userId, nickname: user?.nickname ?? '', email: user?.email ?? '', tokenName: token.name,
      calls7d: week.filter(e => e.userId === userId).length, calls30d: month.filter(e => e.userId === userId).length,
      lastUsedAt: token.lastUsedAt,
    }
  }).sort((a, b) => b.calls30d - a.calls30d || a.userId - b.userId)
  return {
    summary: {
      totalTokens: state.personalTokens.size,
      activeIn7d: [...state.personalTokens.values()].filter(t => t.lastUsedAt !== null && t.lastUsedAt >= since(7)).length,
      totalCalls7d: week.length,
      totalCalls30d: month.length,
    },
    actionStats: [...actions].map(([action, count]) => ({ action, count })).sort((a, b) => b.count - a.count),
    userStats,
  }
}

/** Newest first, `limit` from `offset`, one user's when asked. */
export function tokenLog(state: State, limit: number, offset: number, userId?: number) {
  const chosen = entries(state).filter(e => userId === undefined || e.userId === userId).reverse()
  const logs = chosen.slice(offset, offset + limit).map(e => {
    const user = state.users.get(e.userId)
    return {
      id: e.id, createdAt: e.at, nickname: user?.nickname ?? '', email: user?.email ?? '', action: e.action,
      method: e.method, endpoint: e.endpoint, dateParam: DATE_IN_PATH.exec(e.endpoint)?.[1] ?? null,
    }
  })
  return { logs, total: chosen.length }
}
