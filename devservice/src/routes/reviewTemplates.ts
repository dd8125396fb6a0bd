import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { ReviewTemplate, State } from '../state'

const NAME_MAX = 100
const CONTENT_MAX = 100_000

interface Draft { name?: unknown; content?: unknown }

function checked(body: Draft | undefined): { name: string; content: string } | { message: string } {
  const name = typeof body?.name === 'string' ? body.name.trim() : ''
  if (!name) return { message: '请输入模板名称' }
  if (name.length > NAME_MAX) return { message: '模板名称不能超过100个字符' }
  const content = typeof body?.content === 'string' ? body.content : ''
  if (!content.replace(/<[^>]*>|&nbsp;/g, '').replace(/[\s\u00a0]/g, '')) return { message: '请输入模板内容' }
  if (content.length > CONTENT_MAX) return { message: '模板内容过长' }
  return { name, content }
}

const wire = ({ userId: _userId, ...template }: ReviewTemplate) => template

/** The user's own review templates; the presets live in the app. */
export const reviewTemplatesRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))
  const owned = (userId: number, id: string) => {
    const template = /^\d+$/.test(id) ? state.reviewTemplates.get(Number(id)) : undefined
    return template?.userId === userId ? template : undefined
  }

  app.get('/review-templates', async (req) =>
    ok([...state.reviewTemplates.values()].filter((t) => t.userId === req.user.id).sort((a, b) => b.id - a.id).map(wire)))

  app.post<{ Body: Draft }>('/review-templates', async (req, reply) => {
    const draft = checked(req.body)
    if ('message' in draft) return fail(reply, 400, draft.message)
    const now = state.nowIso()
    const template: ReviewTemplate = { id: state.nextId('template'), userId: req.user.id, ...draft, createdAt: now, updatedAt: now }
    state.reviewTemplates.set(template.id, template)
    reply.code(201)
    return ok(wire(template))
  })

  app.put<{ Params: { id: string }; Body: Draft }>('/review-templates/:id', async (req, reply) => {
    const template = owned(req.user.id, req.params.id)
    if (!template) return fail(reply, 404, '模板不存在')
    const draft = checked(req.body)
    if ('message' in draft) return fail(reply, 400, draft.message)
    Object.assign(template, draft, { updatedAt: state.nowIso() })
    return ok(wire(template))
  })

  app.delete<{ Params: { id: string } }>('/review-templates/:id', async (req, reply) => {
    const template = owned(req.user.id, req.params.id)
    if (!template) return fail(reply, 404, '模板不存在')
    state.reviewTemplates.delete(template.id)
    return ok({ deleted: true })
  })
}
