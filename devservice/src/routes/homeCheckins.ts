import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'
import { addDays, dateInZone, isDate, isValidZone } from '../zoneTime'

interface CheckinBody { day?: unknown; timezone?: unknown; meaning?: unknown }

/**
 * Participation in the wake check-in: one entry per account and day. A repeated day answers `recorded` true
 * again, so a client whose first answer was lost never keeps the day queued for ever.
 */
export const homeCheckinsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.post<{ Body: CheckinBody }>('/home-checkins', async (req, reply) => {
    const { day, timezone, meaning } = req.body ?? {}
    if (!isDate(day)) return fail(reply, 400, 'day 应为 YYYY-MM-DD')
    if (typeof timezone !== 'string' || timezone.length > 80 || !isValidZone(timezone)) return fail(reply, 400, '无效的时区')
    if (meaning !== 'wake' && meaning !== 'checkin') return fail(reply, 400, 'meaning 应为 wake 或 checkin')
    // A day ahead of the zone's tomorrow cannot have been checked in yet.
    if (day > addDays(dateInZone(state.now(), timezone), 1)) return fail(reply, 400, '不能记录未来的打卡')
    const key = `${req.user.id}:${day}`
    const held = state.homeCheckins.get(key)
    if (!held) state.homeCheckins.set(key, { userId: req.user.id, day, timezone, meaning, recordedAt: state.nowIso() })
    reply.code(held ? 200 : 201)
    return ok({ recorded: true, day, duplicate: Boolean(held) })
  })
}
