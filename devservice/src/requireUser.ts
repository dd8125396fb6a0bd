import type { FastifyReply, FastifyRequest } from 'fastify'
import { agentAccess } from './agentAccess'
import { fail } from './envelope'
import type { State, User } from './state'

declare module 'fastify' {
  interface FastifyRequest {
    /** Set by `requireUser` (always) or `optionalUser` (when a valid token came). */
    user: User
  }
}

export function bearerToken(req: FastifyRequest): string | null {
  const header = req.headers.authorization
  const match = header ? /^Bearer\s+(\S+)$/i.exec(header) : null
  return match ? match[1]! : null
}

export function requireUser(state: State) {
  return async (req: FastifyRequest, reply: FastifyReply) => {
    const token = bearerToken(req)
    let user = token ? state.userByToken(token) : undefined
    if (!user && token) {
      const agent = agentAccess(state, req, token)
      if (agent && 'limited' in agent) return reply.send(fail(reply, 429, '请求太频繁，请稍后再试'))
      user = agent?.user
    }
    if (!user) return reply.send(fail(reply, 401, token ? '登录已过期，请重新登录' : '请先登录'))
    req.user = user
  }
}

/** For calls that signed-out pages make too: a token is used when it is valid and ignored otherwise. */
export function optionalUser(state: State) {
  return async (req: FastifyRequest) => {
    const token = bearerToken(req)
    const user = token ? state.userByToken(token) : undefined
    if (user) req.user = user
  }
}
