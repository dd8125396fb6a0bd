import type { FastifyPluginAsync } from 'fastify'
import { normalizeEmail } from '../accounts'
import { ok } from '../envelope'
import { digest } from '../secrets'
import type { Fault, State } from '../state'

interface FaultBody { method?: string; path: string; status?: number; body?: unknown; delayMs?: number; times?: number; token?: string }

const faultSchema = {
  type: 'object',
  required: ['path'],
  properties: {
    method: { type: 'string', enum: ['GET', 'POST', 'PUT', 'PATCH', 'DELETE', 'get', 'post', 'put', 'patch', 'delete'] },
    path: { type: 'string', pattern: '^/' },
    status: { type: 'integer', minimum: 100, maximum: 599 },
    body: {},
    delayMs: { type: 'integer', minimum: 0, maximum: 60_000 },
    times: { type: 'integer', minimum: 1 },
    token: { type: 'string', minLength: 1 },
  },
}

/** Test controls. Registered only on a loopback listener; they expose mail contents by design. */
export const devRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.post('/__dev/reset', async () => {
    state.reset()
    return ok({ reset: true })
  })

  app.get('/__dev/requests', async () => ok({ requests: state.requestLog }))

  app.get('/__dev/events', async () => ok({ activity: state.activity, productEvents: state.productEvents }))

  app.get<{ Querystring: { to?: string } }>('/__dev/mail', async req => {
    const to = normalizeEmail(req.query.to)
    const mails = state.mails.filter(m => !to || m.to === to).reverse()
    return ok({ mails, latest: mails[0] ?? null })
  })

  app.post<{ Body: FaultBody }>('/__dev/faults', { schema: { body: faultSchema } }, async (req, reply) => {
    const { method, path, status, body, delayMs, times, token } = req.body
    const fault: Fault = { id: state.nextId('fault'), path, remaining: times ?? null }
    if (token !== undefined) fault.tokenDigest = digest(token)
    if (method) fault.method = method.toUpperCase()
    if (status !== undefined) fault.status = status
    if (body !== undefined) fault.body = body
    if (delayMs !== undefined) fault.delayMs = delayMs
    state.faults.push(fault)
    reply.code(201)
    const { tokenDigest: _t, ...shown } = fault
    return ok(shown)
  })

  app.delete('/__dev/faults', async () => {
    state.faults.length = 0
    return ok({ cleared: true })
  })
}
