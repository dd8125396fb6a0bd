import type { FastifyPluginAsync } from 'fastify'
import { issueCaptcha } from '../captchas'
import { ok } from '../envelope'
import type { State } from '../state'

export const captchaRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.get('/captcha/generate', async () => ok(issueCaptcha(state)))
}
