import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import type { HierarchicalTag } from '../model'
import { buttonSpan, parseNewQuickButton, parseQuickButtonPatch, type QuickButton } from '../quickButtons/quickButtonInput'
import { recordTable } from '../records/recordTable'
import { parseTagPath } from '../records/tagPath'
import { toWire } from '../records/wire'
import { requireUser } from '../requireUser'
import type { State, TimeRecord } from '../state'
import { userZone } from '../userZone'
import { addDays, isDate, wallToInstant } from '../zoneTime'

const BUTTONS_MAX = 50
const OVERLAP = '该时间段已经录入，请不要重复录入'

/** The home page's quick buttons and the record a click makes from one. */
export const quickButtonsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  const publicButton = ({ userId: _userId, ...button }: QuickButton & { userId: number }): QuickButton => button
  const buttonsOf = (userId: number) =>
    [...state.quickButtons.values()].filter(b => b.userId === userId).sort((a, b) => a.sortOrder - b.sortOrder || a.id - b.id)
  const owned = (userId: number, id: string) => {
    const button = /^\d+$/.test(id) ? state.quickButtons.get(Number(id)) : undefined
    return button?.userId === userId ? button : undefined
  }

  app.get('/quick-buttons', async req => ok({ buttons: buttonsOf(req.user.id).map(publicButton) }))

  app.post('/quick-buttons', async (req, reply) => {
    const parsed = parseNewQuickButton(req.body)
    if ('message' in parsed) return fail(reply, 400, parsed.message)
    if (buttonsOf(req.user.id).length >= BUTTONS_MAX) return fail(reply, 400, `最多保存${BUTTONS_MAX}个快捷按钮`)
    const button = { ...parsed.value, id: state.nextId('quickButton'), userId: req.user.id }
    state.quickButtons.set(button.id, button)
    reply.code(201)
    return ok(publicButton(button))
  })

  app.put<{ Params: { id: string } }>('/quick-buttons/:id', async (req, reply) => {
    const button = owned(req.user.id, req.params.id)
    if (!button) return fail(reply, 404, '快捷按钮不存在')
    const parsed = parseQuickButtonPatch(req.body)
    if ('message' in parsed) return fail(reply, 400, parsed.message)
    Object.assign(button, parsed.value)
    return ok(publicButton(button))
  })

  app.delete<{ Params: { id: string } }>('/quick-buttons/:id', async (req, reply) => {
    const button = owned(req.user.id, req.params.id)
    if (!button) return fail(reply, 404, '快捷按钮不存在')
    state.quickButtons.delete(button.id)
    return ok({ deleted: true })
  })

  app.post<{ Params: { id: string }; Body: { date?: unknown } }>('/quick-buttons/:id/record', async (req, reply) => {
    const button = owned(req.user.id, req.params.id)
    if (!button) return fail(reply, 404, '快捷按钮不存在')
    const date = req.body?.date
    if (!isDate(date)) return fail(reply, 400, 'date 应为 YYYY-MM-DD')
    if (!button.useTimeRange) return fail(reply, 400, '该按钮没有预设时间段')
    const span = buttonSpan(button)
    if (!span) return fail(reply, 400, '开始时间和结束时间不能相同')
    const zone = userZone(req.user)
    const start = wallToInstant(date, zone, span.startMinute)
    const end = wallToInstant(span.nextDay ? addDays(date, 1) : date, zone, span.endMinute)
    if (!(end > start)) return fail(reply, 400, '这个时段在当前时区不存在')
    const records = recordTable(state)
    if (records.timelineOf(req.user.id).overlap(start, end) !== undefined) return fail(reply, 409, OVERLAP)
    const now = state.nowIso()
    const record: TimeRecord = {
      id: state.nextId('record'), userId: req.user.id,
      startTime: new Date(start).toISOString(), endTime: new Date(end).toISOString(),
      content: button.name, tags: [...button.tags],
      hierarchicalTags: button.tags.map(parseTagPath).filter((t): t is HierarchicalTag => t !== null && t.secondary !== undefined),
      originalText: button.name, images: [], rating: button.rating, todoId: null, captureLocation: null,
      createdAt: now, updatedAt: now,
    }
    records.set(record.id, record)
    reply.code(201)
    return ok({ record: toWire(record) }, '记录已保存')
  })
}
