import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'

const COLOR_RE = /^#[0-9a-fA-F]{6}$/

/** The user's tag colours: the whole map is written at once, one tag can be dropped. */
export const usersRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.put<{ Body: unknown }>('/users/tag-colors', async (req, reply) => {
    const map = req.body
    if (typeof map !== 'object' || map === null || Array.isArray(map)) return fail(reply, 400, '标签颜色格式不正确')
    const entries = Object.entries(map)
    const bad = entries.find(([tag, color]) => tag.trim() === '' || typeof color !== 'string' || !COLOR_RE.test(color))
    if (bad) return fail(reply, 400, `标签「${bad[0]}」的颜色无效`)
    req.user.tagColors = Object.fromEntries(entries) as Record<string, string>
    return ok({ tagColors: req.user.tagColors })
  })

  app.delete<{ Params: { tag: string } }>('/users/tag-colors/:tag', async req => {
    const { [req.params.tag]: _dropped, ...rest } = req.user.tagColors
    req.user.tagColors = rest
    return ok({ tagColors: rest })
  })
}
