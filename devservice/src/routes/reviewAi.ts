import type { FastifyPluginAsync } from 'fastify'
import { dailySummary, organizedVoiceReview, type SummaryRecord } from '../journal/aiTexts'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'
import { userZone } from '../userZone'
import { isDate } from '../zoneTime'

const RECORDS_MAX = 500
const VOICE_MAX = 20_000

/** The review editor's two AI helpers; failures are scripted through the test faults. */
export const reviewAiRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.post<{ Body: { date?: unknown; records?: unknown } }>('/ai/generate-daily-summary', async (req, reply) => {
    const { date, records } = req.body ?? {}
    if (!isDate(date)) return fail(reply, 400, '日期格式应为 YYYY-MM-DD')
    if (!Array.isArray(records) || records.length === 0) return fail(reply, 400, '当天暂无时间记录')
    if (records.length > RECORDS_MAX) return fail(reply, 400, '记录过多')
    const list = records.filter((r): r is SummaryRecord => typeof r === 'object' && r !== null)
    return ok({ summary: dailySummary(date, list, userZone(req.user)) })
  })

  app.post<{ Body: { voiceText?: unknown; date?: unknown } }>('/ai/organize-voice-review', async (req, reply) => {
    const { voiceText, date } = req.body ?? {}
    if (!isDate(date)) return fail(reply, 400, '日期格式应为 YYYY-MM-DD')
    if (typeof voiceText !== 'string' || voiceText.trim() === '') return fail(reply, 400, '语音内容不能为空')
    if (voiceText.length > VOICE_MAX) return fail(reply, 400, '语音内容过长')
    return ok(organizedVoiceReview(voiceText))
  })
}
