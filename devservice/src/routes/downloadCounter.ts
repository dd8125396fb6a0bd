import type { FastifyPluginAsync } from 'fastify'
import { ok } from '../envelope'
import type { State } from '../state'

interface CounterBody { platform: string; version: string }

const counterSchema = {
  type: 'object',
  required: ['platform', 'version'],
  additionalProperties: false,
  properties: {
    platform: { type: 'string', pattern: '^[a-z0-9-]{1,32}$' },
    version: { type: 'string', pattern: '^\\d{1,4}(\\.\\d{1,4}){0,3}$' },
  },
}

/** The public download counter: no session, since visitors download clients before they have an account. */
export const downloadCounterRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.post<{ Body: CounterBody }>('/admin/downloads/record', { schema: { body: counterSchema } }, async (req, reply) => {
    const key = `${req.body.platform}@${req.body.version}`
    const count = (state.downloadCounts.get(key) ?? 0) + 1
    state.downloadCounts.set(key, count)
    reply.code(201)
    return ok({ platform: req.body.platform, version: req.body.version, count })
  })
}
