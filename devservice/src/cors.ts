import type { FastifyReply, FastifyRequest } from 'fastify'
import { fail } from './envelope'

export const ALLOWED_ORIGINS = new Set([
  'velquora://localhost',
  'http://localhost:1420',
  'http://localhost:4173',
  'http://127.0.0.1:4173',
])

const METHODS = 'GET, POST, PUT, PATCH, DELETE'
const HEADERS = 'Authorization, Content-Type, X-Business-Review-Token'

/**
 * Echoes an allowed origin and answers preflights. A request from any other origin is refused
 * outright rather than only left unreadable, so a foreign page cannot even cause a write.
 */
export async function cors(req: FastifyRequest, reply: FastifyReply) {
  reply.header('Vary', 'Origin')
  const origin = req.headers.origin
  if (origin === undefined) return
  if (!ALLOWED_ORIGINS.has(origin)) return reply.send(fail(reply, 403, '来源不被允许'))
  reply.header('Access-Control-Allow-Origin', origin)
  if (req.method === 'OPTIONS' && req.headers['access-control-request-method']) {
    reply.header('Access-Control-Allow-Methods', METHODS)
    reply.header('Access-Control-Allow-Headers', HEADERS)
    reply.header('Access-Control-Max-Age', '600')
    return reply.code(204).send()
  }
}
