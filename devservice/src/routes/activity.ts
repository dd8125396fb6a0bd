import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'

export const ACTIVITY_TYPES = new Set([
  'login', 'register', 'create_record', 'edit_record', 'delete_record', 'create_day_theme', 'create_review',
  'create_weekly_journal', 'publish_weekly_journal', 'ai_analysis', 'export_data', 'calendar_sync',
  'view_analytics', 'view_timeline', 'create_todo', 'complete_todo', 'delete_todo', 'view_todo_list', 'feature_usage',
])

interface LogBody { activity_type: string; activity_detail?: unknown }

/** The signed-in user's activity log, kept for the console and visible through `/__dev/events`. */
export const activityRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.post<{ Body: LogBody }>('/activity/log', {
    schema: {
      body: {
        type: 'object',
        required: ['activity_type'],
        properties: { activity_type: { type: 'string' }, activity_detail: { type: ['object', 'null'] } },
      },
    },
  }, async (req, reply) => {
    if (!ACTIVITY_TYPES.has(req.body.activity_type)) return fail(reply, 400, '未知的活动类型')
    state.logActivity({
      userId: req.user.id,
      activityType: req.body.activity_type,
      activityDetail: req.body.activity_detail ?? {},
      at: state.nowIso(),
    })
    return ok(null)
  })
}
