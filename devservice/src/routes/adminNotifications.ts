import type { FastifyPluginAsync } from 'fastify'
import { announcementFields } from '../admin/announcementInput'
import { fail, ok } from '../envelope'
import type { State } from '../state'

type Body = Record<string, unknown> | undefined

export const announcementsBlocked = (state: State): boolean => state.consoleSwitches.get('announcementsBlocked') === true

/** Announcements as the console writes them, and the switch that hides them all from users. */
export const adminNotificationsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  const byId = (id: string) => (/^\d+$/.test(id) ? state.announcements.find(a => a.id === Number(id)) : undefined)

  app.get('/admin/notifications', async () => ok([...state.announcements].sort((a, b) => b.publishedAt.localeCompare(a.publishedAt))))

  app.post<{ Body: Body }>('/admin/notifications', async (req, reply) => {
    const fields = announcementFields(req.body ?? {})
    if (typeof fields === 'string') return fail(reply, 400, fields)
    const id = Math.max(0, ...state.announcements.map(a => a.id)) + 1
    const announcement = { id, ...fields }
    state.announcements.push(announcement)
    reply.code(201)
    return ok(announcement, '通知创建成功')
  })

  app.put<{ Params: { id: string }; Body: Body }>('/admin/notifications/:id', async (req, reply) => {
    const announcement = byId(req.params.id)
    if (!announcement) return fail(reply, 404, '通知不存在')
    const body = req.body ?? {}
    // Hiding or restoring one item sends the flag alone.
    if (Object.keys(body).length === 1 && 'isActive' in body) {
      if (typeof body.isActive !== 'boolean') return fail(reply, 400, 'isActive 应为布尔值')
      announcement.isActive = body.isActive
      return ok(announcement)
    }
    const fields = announcementFields(body)
    if (typeof fields === 'string') return fail(reply, 400, fields)
    Object.assign(announcement, fields)
    return ok(announcement, '通知更新成功')
  })

  app.delete<{ Params: { id: string } }>('/admin/notifications/:id', async (req, reply) => {
    const announcement = byId(req.params.id)
    if (!announcement) return fail(reply, 404, '通知不存在')
    state.announcements.splice(state.announcements.indexOf(announcement), 1)
    for (const key of state.readNotices) if (key.endsWith(`:${announcement.id}`)) state.readNotices.delete(key)
    return ok({ deleted: true })
  })

  app.get('/admin/notifications/block-status', async () => ok({ blocked: announcementsBlocked(state) }))

  app.post('/admin/notifications/block-toggle', async () => {
    const blocked = !announcementsBlocked(state)
    state.consoleSwitches.set('announcementsBlocked', blocked)
    return ok({ blocked })
  })
}
