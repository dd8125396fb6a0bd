import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'

const TONES: Record<string, string> = {
  default: '今天', warm: '辛苦啦，今天', plain: '今日', encouraging: '很棒！今天', sharp: '结论：今天',
}

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value)
}

/** A fixed sample written with the given style, so the page can show that the preferences take effect. */
export const summaryPrefsPreviewRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.post<{ Body: { kind?: unknown; prefs?: unknown } }>('/ai/summary-prefs/preview', async (req, reply) => {
    const { kind, prefs } = req.body ?? {}
    if (kind !== 'daily' && kind !== 'weekly') return fail(reply, 400, '预览类型无效')
    if (!isPlainObject(prefs)) return fail(reply, 400, '偏好格式不正确')
    const opening = TONES[String(prefs.tone)] ?? TONES.default
    const subject = prefs.person === 'second' ? '你' : '我'
    const span = kind === 'daily' ? '一天' : '一周'
    const preview = `${opening}${subject}把${span}的时间主要用在了写方案和运动上，专注时段集中在上午。`
    return ok({ preview })
  })
}
