import type { FastifyPluginAsync } from 'fastify'
import { activationStatus } from '../activationStatus'
import { ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'
import { userZone } from '../userZone'

/** The activation journey; tests script other stages through injected faults on these paths. */
export const activationRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))
  const status = (userId: number) => {
    const user = state.users.get(userId)!
    return activationStatus(user, state.recordsOf(userId), userZone(user), state.now(), state.mirrorViewed.has(userId))
  }

  app.get('/activation/status', async (req) => ok(status(req.user.id)))

  app.post('/activation/mirror-viewed', async (req) => {
    state.mirrorViewed.add(req.user.id)
    return ok(status(req.user.id))
  })
}
