import type { FastifyReply, FastifyRequest } from 'fastify'
import { fail } from './envelope'

/** Refuses requests addressed to another host name, so a rebound DNS name cannot reach the service. */
export function hostGuard(port: number) {
  const allowed = new Set([`127.0.0.1:${port}`, `localhost:${port}`, `[::1]:${port}`])
  return async (req: FastifyRequest, reply: FastifyReply) => {
    const host = req.headers.host?.toLowerCase()
    if (!host || !allowed.has(host)) return reply.send(fail(reply, 421, '请求的主机名不被允许'))
  }
}
