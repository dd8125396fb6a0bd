import type { FastifyPluginAsync } from 'fastify'
import { ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'

/** Every account starts with these; the development service has no screen that edits them. */
export const SEEDED_INBOX_CATEGORIES = [
  { id: 1, name: '想法', sortOrder: 0 },
  { id: 2, name: '待办清单', sortOrder: 1 },
  { id: 3, name: '稍后阅读', sortOrder: 2 },
] as const

export const inboxCategoriesRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))
  app.get('/inbox-categories', async () => ok(SEEDED_INBOX_CATEGORIES.map((c) => ({ ...c }))))
}
