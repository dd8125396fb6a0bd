import type { FastifyReply, FastifyRequest } from 'fastify'
import type { State } from './state'

const SECRET_KEY = /token|password|secret/i

/** The URL with the values of secret-looking query keys blanked out (verification and reset links carry tokens). */
export function redactUrl(url: string): string {
  const at = url.indexOf('?')
  if (at < 0) return url
  const query = new URLSearchParams(url.slice(at + 1))
  for (const key of new Set(query.keys())) {
    if (SECRET_KEY.test(key)) query.set(key, '[redacted]')
  }
  return `${url.slice(0, at)}?${query.toString()}`
}

export function requestLogHook(state: State) {
  return async (req: FastifyRequest, reply: FastifyReply) => {
    if (req.url.startsWith('/__dev')) return
    const ms = Math.round(reply.elapsedTime)
    state.logRequest({
      method: req.method,
      url: redactUrl(req.url),
      status: reply.statusCode,
      time: new Date(Date.now() - ms).toISOString(),
      ms,
    })
  }
}
