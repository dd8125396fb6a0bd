import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { overlapWithin } from '../records/overlap'
import { intParam, rangeBound } from '../records/range'
import { type RecordFields, checkSpan, parseNewRecord, parseRecordPatch } from '../records/recordInput'
import { recordTable } from '../records/recordTable'
import { toWire, wireOf } from '../records/wire'
import { requireUser } from '../requireUser'
import type { State, TimeRecord } from '../state'
import { userZone } from '../userZone'
import { isDate } from '../zoneTime'

export const PAGE_LIMIT_MAX = 500
const BATCH_MAX = 100
const OVERLAP = '该时间段与已有记录重叠，请调整时间'

interface ListQuery { startDate?: string; endDate?: string; date?: string; limit?: string; page?: string }

// Agents name a day on the Beijing clock, whatever the account's own zone.
const AGENT_DAY_ZONE = 'Asia/Shanghai'

/** The user's time records: paged list, create, batch create, update, delete. */
export const recordsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))
  const records = () => recordTable(state)

  function overlapsHeld(userId: number, span: { startTime: string; endTime: string }, exceptId?: number): boolean {
    return records().timelineOf(userId).overlap(Date.parse(span.startTime), Date.parse(span.endTime), exceptId) !== undefined
  }

  function store(userId: number, fields: RecordFields): TimeRecord {
    const now = state.nowIso()
    const record: TimeRecord = { ...fields, id: state.nextId('record'), userId, createdAt: now, updatedAt: now }
    records().set(record.id, record)
    return record
  }

  function owned(userId: number, id: string): TimeRecord | undefined {
    const record = /^\d+$/.test(id) ? records().get(Number(id)) : undefined
    return record?.userId === userId ? record : undefined
  }

  app.get<{ Querystring: ListQuery }>('/records', async (req, reply) => {
    const { date } = req.query
    if (date !== undefined && !isDate(date)) return fail(reply, 400, 'date 应为 YYYY-MM-DD')
    const zone = date === undefined ? userZone(req.user) : AGENT_DAY_ZONE
    const from = rangeBound(date ?? req.query.startDate, zone, 'start')
    const to = rangeBound(date ?? req.query.endDate, zone, 'end')
    if ('message' in from) return fail(reply, 400, from.message)
    if ('message' in to) return fail(reply, 400, to.message)
    if (from.ms !== null && to.ms !== null && from.ms > to.ms) return fail(reply, 400, '开始日期不能晚于结束日期')
    const limit = intParam(req.query.limit, 50, PAGE_LIMIT_MAX)
    if (limit === null) return fail(reply, 400, `limit 应为1到${PAGE_LIMIT_MAX}之间的整数`)
    const page = intParam(req.query.page, 1, Number.MAX_SAFE_INTEGER)
    if (page === null) return fail(reply, 400, 'page 应为从1开始的整数')
    const { total, entries } = records().timelineOf(req.user.id).page(from.ms, to.ms, (page - 1) * limit, limit)
    return ok({
      records: entries.map(wireOf),
      pagination: { total, pages: Math.ceil(total / limit), page, limit },
    })
  })

  app.post('/records', async (req, reply) => {
    const parsed = parseNewRecord(req.body)
    if ('message' in parsed) return fail(reply, 400, parsed.message)
    if (overlapsHeld(req.user.id, parsed.value)) return fail(reply, 409, OVERLAP)
    reply.code(201)
    return ok(toWire(store(req.user.id, parsed.value)))
  })

  app.post('/records/batch', async (req, reply) => {
    const body = req.body
    if (!Array.isArray(body) || body.length === 0) return fail(reply, 400, '请提交至少一条记录')
    if (body.length > BATCH_MAX) return fail(reply, 400, `单次最多保存${BATCH_MAX}条记录`)
    const list: RecordFields[] = []
    for (const [i, item] of body.entries()) {
      const parsed = parseNewRecord(item)
      if ('message' in parsed) return fail(reply, 400, `第${i + 1}条记录：${parsed.message}`)
      list.push(parsed.value)
    }
    // All or nothing: a batch that overlaps anywhere stores none of its records.
    const inner = overlapWithin(list)
    if (inner) return fail(reply, 409, `第${inner[0] + 1}条和第${inner[1] + 1}条记录的时间重叠`)
    if (list.some(r => overlapsHeld(req.user.id, r))) return fail(reply, 409, OVERLAP)
    reply.code(201)
    return ok({ records: list.map(r => toWire(store(req.user.id, r))) })
  })

  app.put<{ Params: { id: string } }>('/records/:id', async (req, reply) => {
    const record = owned(req.user.id, req.params.id)
    if (!record) return fail(reply, 404, '记录不存在')
    const parsed = parseRecordPatch(req.body)
    if ('message' in parsed) return fail(reply, 400, parsed.message)
    const next = { ...record, ...parsed.value }
    const spanError = checkSpan(next.startTime, next.endTime)
    if (spanError) return fail(reply, 400, spanError)
    if (overlapsHeld(req.user.id, next, record.id)) return fail(reply, 409, OVERLAP)
    records().update(record, { ...parsed.value, updatedAt: state.nowIso() })
    return ok({ record: toWire(record) })
  })

  app.delete<{ Params: { id: string } }>('/records/:id', async (req, reply) => {
    const record = owned(req.user.id, req.params.id)
    if (!record) return fail(reply, 404, '记录不存在')
    records().delete(record.id)
    return ok({ id: record.id })
  })
}
