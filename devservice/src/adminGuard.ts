import type { FastifyReply, FastifyRequest } from 'fastify'
import { adminByToken, recordAudit } from './admin/adminAccounts'
import { ADMIN_ROLES, refusal } from './adminLevels'
import { fail } from './envelope'
import { apiPath } from './faults'
import { bearerToken } from './requireUser'
import type { State, User } from './state'

declare module 'fastify' {
  interface FastifyRequest {
    /** Set by the admin guard on every `/admin` request it lets through. */
    admin: User
  }
}

// Outside the guard: the sign-in itself and the help view's public download counter.
const OPEN_PATHS = new Set(['/admin/login', '/admin/downloads/record'])

/** The console module a path belongs to, for the audit: `/admin/activity/overview` → `activity`. */
export function adminResource(path: string): string {
  return path.split('/')[2] ?? ''
}

/**
 * Checks every `/admin` request of every route file: no or an unknown admin token is 401; a signed-in
 * admin without the level is 403, never 401, since the console's report client signs out on a 401.
 */
export function adminGuard(state: State) {
  return async (req: FastifyRequest, reply: FastifyReply) => {
    if (req.method === 'OPTIONS') return
    const path = apiPath(req.url)
    if (path === null || (path !== '/admin' && !path.startsWith('/admin/')) || OPEN_PATHS.has(path)) return
    const token = bearerToken(req)
    const admin = token ? adminByToken(state, token, ADMIN_ROLES) : undefined
    if (!admin) return reply.send(fail(reply, 401, token ? '管理员登录已过期，请重新登录' : '请先登录后台'))
    const why = refusal(admin, state.adminOwnerEmail, req.method, path)
    if (why) return reply.send(fail(reply, 403, why))
    req.admin = admin
    recordAudit(state, { userId: admin.id, eventType: 'access', resource: adminResource(path) })
  }
}
