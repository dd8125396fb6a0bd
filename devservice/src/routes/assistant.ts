import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'
import { fixtureAnswer } from '../assistantFixture'
import { userZone } from '../userZone'

const MAX_TEXT = 6000

/**
 * The entry assistant's parse. There is no model here: the panel's own examples get scripted drafts,
 * anything else a plain reply; tests script other answers and statuses through `POST /__dev/faults`.
 */
export const assistantRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.post<{ Body: { text?: unknown } }>('/ai/assistant/parse', async (req, reply) => {
    const text = req.body?.text
    if (typeof text !== 'string' || text.trim() === '') return fail(reply, 400, '请输入要整理的内容')
    if (text.length > MAX_TEXT) return fail(reply, 400, `内容最多${MAX_TEXT}个字符`)
    return ok(fixtureAnswer(text, state.now(), userZone(req.user)) ?? { items: [], reply: '开发服务没有脚本答复：这次没有识别到内容。' })
  })
}
