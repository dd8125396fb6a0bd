import type { FastifyPluginAsync } from 'fastify'
import { fail } from '../envelope'
import type { State } from '../state'

/** WeChat sign-in needs the real OAuth service: here it is refused in words the page can show. */
export const wechatRoutes: FastifyPluginAsync<{ state: State }> = async app => {
  app.get('/auth/wechat/login-url', async (_req, reply) => fail(reply, 501, '开发服务未接入微信登录，请使用邮箱登录'))
}
