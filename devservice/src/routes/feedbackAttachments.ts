import type { FastifyPluginAsync } from 'fastify'
import { adminByToken } from '../admin/adminAccounts'
import { ADMIN_ROLES } from '../adminLevels'
import { fail, ok } from '../envelope'
import { bearerToken, requireUser } from '../requireUser'
import type { State } from '../state'
import { UPLOAD_PREFIX } from './uploads'

/**
 * A feedback image, for the author of the feedback that holds it and for the operators (an admin token).
 * Anyone else gets 404, as if the file did not exist. The body type is sent bare, without parameters.
 */
export const feedbackAttachmentsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  const userCheck = requireUser(state)

  app.get<{ Params: { name: string } }>('/feedback-attachments/:name', async (req, reply) => {
    const token = bearerToken(req)
    const admin = token ? adminByToken(state, token, ADMIN_ROLES) : undefined
    if (!admin) {
      await userCheck(req, reply)
      if (reply.sent) return reply
    }
    const path = `${UPLOAD_PREFIX}${req.params.name}`
    const held = state.uploads.get(path)
    const feedbacks = [...state.feedbacks.values()].filter(f => f.images.includes(path))
    const allowed = admin ? feedbacks.length > 0 : feedbacks.some(f => f.userId === req.user.id)
    if (!held || !allowed) return fail(reply, 404, '图片不存在')
    if (state.feedbackAttachmentFaults.has('redirect')) return reply.redirect(path, 302)
    if (state.feedbackAttachmentFaults.has('svg')) {
      return reply.header('Content-Type', 'image/svg+xml').header('Cache-Control', 'no-store')
        .send('<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>')
    }
    return reply.header('Content-Type', held.type).header('Cache-Control', 'no-store').send(held.bytes)
  })
}

interface SwitchBody { svg?: boolean; redirect?: boolean }

/** Test controls: answer attachments as an SVG or a redirect until switched off. */
export const feedbackAttachmentsDevRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.put<{ Body: SwitchBody }>('/__dev/feedback-attachments', {
    schema: { body: { type: 'object', properties: { svg: { type: 'boolean' }, redirect: { type: 'boolean' } } } },
  }, async (req) => {
    for (const kind of ['svg', 'redirect'] as const) {
      if (req.body[kind] === true) state.feedbackAttachmentFaults.add(kind)
      if (req.body[kind] === false) state.feedbackAttachmentFaults.delete(kind)
    }
    return ok({ svg: state.feedbackAttachmentFaults.has('svg'), redirect: state.feedbackAttachmentFaults.has('redirect') })
  })
}
