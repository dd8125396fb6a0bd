import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { growthFigures, growthOverview, type GrowthHold } from '../growth/growthModel'
import { requireUser } from '../requireUser'
import type { State, User } from '../state'
import { todosOf } from '../todos/todoStore'
import { userZone } from '../userZone'

/** Levels, seals and the daily pool; a level reached is announced until it is claimed. */
export const growthRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  const inputOf = (user: User) => {
    const prefix = `${user.id}:`
    const reviewDays = new Set([...state.dailyReviews.keys()].filter(k => k.startsWith(prefix)).map(k => k.slice(prefix.length)))
    return { records: state.recordsOf(user.id), todos: todosOf(state, user.id), reviewDays, zone: userZone(user), now: state.now() }
  }
  // The level an account already has when it is first seen counts as shown, so old accounts get no surprise.
  const holdOf = (user: User): GrowthHold => {
    let hold = state.growth.get(user.id)
    if (!hold) {
      const level = growthFigures(inputOf(user)).level
      const at = state.nowIso()
      hold = { enabled: true, onboarded: false, acknowledged: level, pendingId: state.nextId('report'), unlocked: {} }
      for (let l = 1; l <= level; l++) hold.unlocked[l] = at
      state.growth.set(user.id, hold)
    }
    return hold
  }

  app.get('/growth/overview', async req => ok(growthOverview(inputOf(req.user), holdOf(req.user))))

  app.post<{ Params: { id: string } }>('/growth/claim/:id', async (req, reply) => {
    const hold = holdOf(req.user)
    if (req.params.id !== String(hold.pendingId)) return fail(reply, 404, '没有待领取的等级')
    const level = growthFigures(inputOf(req.user)).level
    const at = state.nowIso()
    for (let l = hold.acknowledged + 1; l <= level; l++) hold.unlocked[l] ??= at
    hold.acknowledged = Math.max(hold.acknowledged, level)
    hold.pendingId = state.nextId('report')
    return ok({ level })
  })

  app.post<{ Body: { enabled?: unknown } }>('/growth/toggle', async (req, reply) => {
    const enabled = (req.body as { enabled?: unknown } | undefined)?.enabled
    if (typeof enabled !== 'boolean') return fail(reply, 400, 'enabled 应为布尔值')
    const hold = holdOf(req.user)
    hold.enabled = enabled
    hold.onboarded = true
    return ok({ enabled })
  })
}
