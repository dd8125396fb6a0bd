import type { FastifyPluginAsync, FastifyReply } from 'fastify'
import { removeAccountData } from '../accountRemoval'
import { SORT_FIELDS, type RankingKind, type SortField, adminUserRow, listAccounts, ranking } from '../admin/accountRows'
import { fail, ok } from '../envelope'
import type { Role, State, User } from '../state'
import { isValidZone } from '../zoneTime'

type Query = Record<string, string | undefined>

/** The roles the console may hand out; a super admin is never made here. */
const ASSIGNABLE: ReadonlySet<string> = new Set<Role>(['user', 'admin', 'readonly_admin'])
const RANKINGS: ReadonlySet<string> = new Set<RankingKind>(['total', 'activity', 'reviews'])
const NICKNAME_MAX = 50
// An admin who locks their own account out ends their own console session mid-task.
const SELF_DISABLE = '不能禁用自己的账号'

export function wholeNumber(value: string | undefined, fallback: number, max: number): number | null {
  if (value === undefined || value === '') return fallback
  const n = Number(value)
  return Number.isInteger(n) && n >= 1 && n <= max ? n : null
}

interface EditBody { nickname?: unknown; isActive?: unknown; emailVerified?: unknown; timezone?: unknown }

/** The fields of an edit, each checked; only the ones sent change. */
function editOf(body: EditBody): { changes: Partial<Pick<User, 'nickname' | 'emailVerified' | 'timezone'>> & { isActive?: boolean } } | { refused: string } {
  const changes: Partial<Pick<User, 'nickname' | 'emailVerified' | 'timezone'>> & { isActive?: boolean } = {}
  if (body.nickname !== undefined) {
    if (typeof body.nickname !== 'string' || body.nickname.trim().length > NICKNAME_MAX) return { refused: `昵称须为不超过 ${NICKNAME_MAX} 个字的文字` }
    changes.nickname = body.nickname.trim()
  }
  for (const key of ['isActive', 'emailVerified'] as const) {
    if (body[key] === undefined) continue
    if (typeof body[key] !== 'boolean') return { refused: `${key} 须为 true 或 false` }
    changes[key] = body[key] as boolean
  }
  if (body.timezone !== undefined) {
    if (!isValidZone(body.timezone)) return { refused: '时区无效' }
    changes.timezone = body.timezone
  }
  return Object.keys(changes).length ? { changes } : { refused: '没有要修改的字段' }
}

/** The console's accounts: list, detail, status, edit, delete, roles and rankings. */
export const adminUsersRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  function account(id: string, reply: FastifyReply): User | null {
    const user = /^\d+$/.test(id) ? state.users.get(Number(id)) : undefined
    if (!user) reply.code(404)
    return user ?? null
  }

  function setActive(user: User, active: boolean): void {
    if (active) state.disabledAccounts.delete(user.id)
    else {
      state.disabledAccounts.add(user.id)
      state.revokeSessionsOf(user.id)
      for (const [key, session] of state.adminSessions) if (session.userId === user.id) state.adminSessions.delete(key)
    }
  }

  app.get<{ Querystring: Query }>('/admin/users', async (req, reply) => {
    const page = wholeNumber(req.query.page, 1, 1_000_000)
    const limit = wholeNumber(req.query.limit, 10, 100)
    if (page === null || limit === null) return fail(reply, 400, 'page 和 limit 须为正整数（limit 不超过 100）')
    const sortBy = (req.query.sortBy || 'createdAt') as SortField
    if (!SORT_FIELDS.includes(sortBy)) return fail(reply, 400, `sortBy 只能是 ${SORT_FIELDS.join('、')}`)
    const sortOrder = (req.query.sortOrder || 'DESC').toUpperCase()
    if (sortOrder !== 'ASC' && sortOrder !== 'DESC') return fail(reply, 400, 'sortOrder 只能是 ASC 或 DESC')
    const search = (req.query.search ?? '').slice(0, 100)
    return ok(listAccounts(state, { page, limit, sortBy, sortOrder, search }))
  })

  app.get<{ Params: { id: string } }>('/admin/users/:id', async (req, reply) => {
    const user = account(req.params.id, reply)
    return user ? ok({ user: adminUserRow(state, user) }) : fail(reply, 404, '用户不存在')
  })

  app.put<{ Params: { id: string }; Body: { isActive?: unknown } }>('/admin/users/:id/status', async (req, reply) => {
    const user = account(req.params.id, reply)
    if (!user) return fail(reply, 404, '用户不存在')
    if (typeof req.body?.isActive !== 'boolean') return fail(reply, 400, 'isActive 须为 true 或 false')
    if (!req.body.isActive && user.id === req.admin.id) return fail(reply, 400, SELF_DISABLE)
    setActive(user, req.body.isActive)
    return ok({ user: adminUserRow(state, user) }, req.body.isActive ? '用户已启用' : '用户已禁用')
  })

  app.put<{ Params: { id: string }; Body: EditBody }>('/admin/users/:id/edit', async (req, reply) => {
    const user = account(req.params.id, reply)
    if (!user) return fail(reply, 404, '用户不存在')
    const edit = editOf(req.body ?? {})
    if ('refused' in edit) return fail(reply, 400, edit.refused)
    const { isActive, ...fields } = edit.changes
    if (isActive === false && user.id === req.admin.id) return fail(reply, 400, SELF_DISABLE)
    Object.assign(user, fields)
    if (isActive !== undefined) setActive(user, isActive)
    return ok({ user: adminUserRow(state, user) }, '用户信息已更新')
  })

  app.delete<{ Params: { id: string }; Body: { permanent?: unknown } }>('/admin/users/:id/delete', async (req, reply) => {
    const user = account(req.params.id, reply)
    if (!user) return fail(reply, 404, '用户不存在')
    const permanent = req.body?.permanent
    if (typeof permanent !== 'boolean') return fail(reply, 400, 'permanent 须为 true 或 false')
    if (user.id === req.admin.id) return fail(reply, 400, '不能删除自己的账号')
    if (!permanent) {
      setActive(user, false)
      return ok({ permanent }, '用户已禁用')
    }
    removeAccountData(state, user.id)
    state.disabledAccounts.delete(user.id)
    state.lastSignInAt.delete(user.id)
    state.learningResetAt.delete(user.id)
    return ok({ permanent }, '用户及其所有数据已彻底删除')
  })

  app.put<{ Params: { id: string }; Body: { role?: unknown } }>('/admin/user-roles/:id', async (req, reply) => {
    const user = account(req.params.id, reply)
    if (!user) return fail(reply, 404, '用户不存在')
    const role = req.body?.role
    if (typeof role !== 'string' || !ASSIGNABLE.has(role)) return fail(reply, 400, '角色只能是 user、admin 或 readonly_admin')
    if (user.id === req.admin.id) return fail(reply, 400, '不能修改自己的权限')
    user.role = role as Role
    return ok({ user: adminUserRow(state, user) }, '用户权限已更新')
  })

  app.get<{ Params: { kind: string }; Querystring: Query }>('/admin/rankings/:kind', async (req, reply) => {
    // The storage ranking has a route of its own; this one answers the three figures.
    if (!RANKINGS.has(req.params.kind)) return fail(reply, 400, '排名类型只能是 total、activity 或 reviews')
    const limit = wholeNumber(req.query.limit, 50, 200)
    if (limit === null) return fail(reply, 400, 'limit 须为 1 到 200 的整数')
    return ok({ kind: req.params.kind, ranking: ranking(state, req.params.kind as RankingKind, limit) })
  })
}
