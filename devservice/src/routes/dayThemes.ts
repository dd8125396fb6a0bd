import type { FastifyPluginAsync } from 'fastify'
import { themeFrom } from '../journal/aiTexts'
import { fail } from '../envelope'
import { requireUser } from '../requireUser'
import type { DayTheme, State } from '../state'
import { isDate } from '../zoneTime'

const THEME_MAX = 100

interface DateParams { date: string }

/** Day themes answer their objects bare, without the envelope. */
export const dayThemesRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))
  const key = (userId: number, date: string) => `${userId}:${date}`
  const empty: DayTheme = { theme: '', is_ai_generated: false, level: null }

  app.addHook('preHandler', async (req, reply) => {
    const { date, start, end } = req.params as { date?: string; start?: string; end?: string }
    for (const value of [date, start, end]) if (value !== undefined && !isDate(value)) return reply.send(fail(reply, 400, '日期格式应为 YYYY-MM-DD'))
  })

  app.get<{ Params: { start: string; end: string } }>('/day-themes/range/:start/:end', async (req) => {
    const { start, end } = req.params
    const prefix = `${req.user.id}:`
    const map: Record<string, DayTheme> = {}
    for (const [k, theme] of state.dayThemes) {
      const date = k.slice(prefix.length)
      if (k.startsWith(prefix) && date >= start && date <= end) map[date] = theme
    }
    return map
  })

  app.get<{ Params: DateParams }>('/day-themes/:date', async (req) => ({
    date: req.params.date, ...(state.dayThemes.get(key(req.user.id, req.params.date)) ?? empty),
  }))

  app.put<{ Params: DateParams; Body: { theme?: unknown; is_ai_generated?: unknown; level?: unknown } }>('/day-themes/:date', async (req, reply) => {
    const { theme = '', is_ai_generated = false, level = null } = req.body ?? {}
    if (typeof theme !== 'string' || theme.length > THEME_MAX) return fail(reply, 400, '主题应为不超过100字的文字')
    if (level !== null && !(Number.isInteger(level) && (level as number) >= 0 && (level as number) <= 3)) return fail(reply, 400, '重要程度应为0到3')
    const saved: DayTheme = { theme, is_ai_generated: is_ai_generated === true, level: (level as number | null) || null }
    state.dayThemes.set(key(req.user.id, req.params.date), saved)
    return saved
  })

  app.delete<{ Params: DateParams }>('/day-themes/:date', async (req) => {
    state.dayThemes.delete(key(req.user.id, req.params.date))
    return { deleted: true }
  })

  app.post<{ Params: DateParams; Body: { content?: unknown } }>('/day-themes/:date/generate-ai', async (req) => ({
    theme: themeFrom(typeof req.body?.content === 'string' ? req.body.content : ''),
  }))
}
