import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'
import { announcementsBlocked } from './adminNotifications'

/** Operators' announcements with this user's read marks; none at all while the console blocks them. */
export const notificationsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.get('/notifications', async req => {
    const notifications = state.announcements
      .filter(a => a.isActive && !announcementsBlocked(state))
      .sort((a, b) => b.publishedAt.localeCompare(a.publishedAt))
      .map(a => ({ ...a, isRead: state.readNotices.has(`${req.user.id}:${a.id}`) }))
    return ok({ notifications, unreadCount: notifications.filter(n => !n.isRead).length })
  })

  app.post<{ Params: { id: string } }>('/notifications/:id/read', async (req, reply) => {
    const announcement = state.announcements.find(a => a.isActive && !announcementsBlocked(state) && String(a.id) === req.params.id)
    if (!announcement) return fail(reply, 404, '通知不存在')
    state.readNotices.add(`${req.user.id}:${announcement.id}`)
    return ok({ id: announcement.id, isRead: true })
  })
}
