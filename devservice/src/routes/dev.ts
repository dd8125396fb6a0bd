import type { FastifyPluginAsync } from 'fastify'
import { normalizeEmail } from '../accounts'
import { ok } from '../envelope'
import { digest } from '../secrets'
import type { Fault, State } from '../state'

interface FaultBody { method?: string; path: string; status?: number; body?: unknown; delayMs?: number; dropAnswer?: boolean; times?: number; token?: string; fromPage?: boolean }

const faultSchema = {
  type: 'object',
  required: ['path'],
  properties: {
    method: { type: 'string', enum: ['GET', 'POST', 'PUT', 'PATCH', 'DELETE', 'get', 'post', 'put', 'patch', 'delete'] },
    path: { type: 'string', pattern: '^/' },
    status: { type: 'integer', minimum: 100, maximum: 599 },
    body: {},
    delayMs: { type: 'integer', minimum: 0, maximum: 60_000 },
    dropAnswer: { type: 'boolean' },
    times: { type: 'integer', minimum: 1 },
    token: { type: 'string', minLength: 1 },
    fromPage: { type: 'boolean' },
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
    const { method, path, status, body, delayMs, dropAnswer, times, token, fromPage } = req.body
    const fault: Fault = { id: state.nextId('fault'), path, remaining: times ?? null }
    if (token !== undefined) fault.tokenDigest = digest(token)
    if (method) fault.method = method.toUpperCase()
    if (status !== undefined) fault.status = status
    if (body !== undefined) fault.body = body
    if (delayMs !== undefined) fault.delayMs = delayMs
    if (dropAnswer) fault.dropAnswer = true
    if (fromPage) fault.fromPage = true
    state.faults.push(fault)
    reply.code(201)
    const { tokenDigest: _t, ...shown } = fault
    return ok(shown)
  })

  // Swaps a file of /download/ for the given answer (injected faults reach only /api).
  app.put<{ Params: { file: string }; Body: { status?: number; body?: unknown } }>('/__dev/downloads/:file', {
    schema: { body: { type: 'object', properties: { status: { type: 'integer', minimum: 100, maximum: 599 }, body: {} } } },
  }, async (req) => {
    const answer = { status: req.body.status ?? 200, body: req.body.body ?? null }
    state.downloadOverrides.set(req.params.file, answer)
    return ok(answer)
  })

  app.delete('/__dev/downloads', async () => {
    state.downloadOverrides.clear()
    return ok({ cleared: true })
  })

  // With `token`, only the faults scoped to that account go: tests running beside it keep theirs.
  app.delete<{ Querystring: { token?: string } }>('/__dev/faults', async (req) => {
    const token = req.query.token
    if (token === undefined) state.faults.length = 0
    else {
      const kept = state.faults.filter((f) => f.tokenDigest !== digest(token))
      state.faults.splice(0, state.faults.length, ...kept)
    }
    return ok({ cleared: true })
  })
}
