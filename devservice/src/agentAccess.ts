import type { FastifyRequest } from 'fastify'
import type { User } from './model'
import { digest } from './secrets'
import type { State } from './state'

const WINDOW_MS = 15 * 60_000
export const AGENT_REQUESTS_PER_WINDOW = 5000
const LOG_LIMIT = 1000
const DAY = '\\d{4}-\\d{2}-\\d{2}'

/** The operations the agent guide documents: only these take a personal token, as a session token would. */
const AGENT_OPERATIONS: Array<[method: string, path: RegExp]> = [
  ['GET', /^\/api\/records$/],
  ['POST', /^\/api\/records$/],
  ['GET', /^\/api\/records\/tags$/],
  ['GET', new RegExp(`^/api/daily-reviews/${DAY}$`)],
  ['PUT', new RegExp(`^/api/daily-reviews/${DAY}$`)],
  ['GET', /^\/api\/todos$/],
  ['POST', /^\/api\/todos$/],
  ['GET', /^\/api\/inbox-categories$/],
  ['GET', new RegExp(`^/api/weekly-journals/${DAY}$`)],
  ['PUT', new RegExp(`^/api/weekly-journals/${DAY}$`)],
  ['GET', new RegExp(`^/api/weekly-journals/${DAY}/facts$`)],
]

export function isAgentOperation(method: string, url: string): boolean {
  const path = url.split('?')[0]!
  return AGENT_OPERATIONS.some(([m, p]) => m === method && p.test(path))
}

export type AgentAccess = { user: User } | { limited: true } | null

/**
 * The account of a personal token sent to an agent operation, counted against the token's limit; null when
 * the token is no personal token or the request is not an agent operation. Each use is logged by path and
 * time only.
 */
export function agentAccess(state: State, req: FastifyRequest, token: string): AgentAccess {
  if (!isAgentOperation(req.method, req.url)) return null
  const key = digest(token)
  let owner: number | undefined
  for (const [userId, held] of state.personalTokens) if (held.digest === key) owner = userId
  const user = owner === undefined ? undefined : state.users.get(owner)
  if (!user) return null

  const now = state.now()
  const window = state.agentWindows.get(key)
  if (!window || now - window.start >= WINDOW_MS) state.agentWindows.set(key, { start: now, count: 1 })
  else if (window.count >= AGENT_REQUESTS_PER_WINDOW) return { limited: true }
  else window.count++

  state.personalTokens.get(user.id)!.lastUsedAt = new Date(now).toISOString()
  state.agentLog.push({ userId: user.id, method: req.method, path: req.url.split('?')[0]!, at: new Date(now).toISOString() })
  if (state.agentLog.length > LOG_LIMIT) state.agentLog.splice(0, state.agentLog.length - LOG_LIMIT)
  return { user }
}
