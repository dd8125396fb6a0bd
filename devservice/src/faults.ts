import type { FastifyReply, FastifyRequest } from 'fastify'
import { failure } from './envelope'
import { bearerToken } from './requireUser'
import { digest } from './secrets'
import type { Fault, State } from './state'

/** The path after `/api`, without the query; null for anything outside `/api`. */
export function apiPath(url: string): string | null {
  const path = url.split('?', 1)[0]!
  if (path === '/api') return ''
  return path.startsWith('/api/') ? path.slice(4) : null
}

export function faultMatches(fault: Fault, method: string, path: string, tokenDigest?: string, fromPage = false): boolean {
  if (fault.fromPage && !fromPage) return false
  if (fault.method && fault.method.toUpperCase() !== method.toUpperCase()) return false
  if (fault.tokenDigest && fault.tokenDigest !== tokenDigest) return false
  return fault.path.endsWith('*') ? path.startsWith(fault.path.slice(0, -1)) : path === fault.path
}

/** The first matching fault, used up by one; an exhausted fault is removed. */
export function takeFault(state: State, method: string, path: string, tokenDigest?: string, fromPage = false): Fault | undefined {
  const index = state.faults.findIndex(f => faultMatches(f, method, path, tokenDigest, fromPage))
  const fault = state.faults[index]
  if (!fault) return undefined
  if (fault.remaining !== null && --fault.remaining <= 0) state.faults.splice(index, 1)
  return fault
}

const dropped = new WeakSet<FastifyRequest>()

export function faultHook(state: State) {
  return async (req: FastifyRequest, reply: FastifyReply) => {
    // Preflights pass, so that the page sees the injected answer itself.
    if (req.method === 'OPTIONS') return
    const path = apiPath(req.url)
    if (path === null) return
    const token = bearerToken(req)
    const fault = takeFault(state, req.method, path, token ? digest(token) : undefined, req.headers.origin !== undefined)
    if (!fault) return
    if (fault.delayMs) await new Promise(resolve => setTimeout(resolve, fault.delayMs))
    if (fault.dropAnswer) dropped.add(req)
    if (fault.status === undefined) return
    return reply.code(fault.status).send(fault.body ?? failure(`开发服务注入的故障（${fault.status}）`))
  }
}

/** Closes the connection of a request whose fault drops the answer, once its route has done its work. */
export function dropAnswerHook() {
  return async (req: FastifyRequest, reply: FastifyReply) => {
    if (!dropped.has(req)) return
    reply.hijack()
    reply.raw.destroy()
  }
}
