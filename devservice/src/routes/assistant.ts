import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'
import { fixtureAnswer } from '../assistantFixture'
import { userZone } from '../userZone'
import { readRecordLines } from '../assistant/recordsReading'
import { recordConflicts } from '../assistant/recordConflicts'
import { isDate, isValidZone } from '../zoneTime'

const MAX_TEXT = 6000
const MAX_RECORDS_TEXT = 8000
const CONFLICT_ROWS_MAX = 30

/**
 * The entry assistant's parse. There is no model here: the panel's own examples get scripted drafts,
 * anything else a plain reply; tests script other answers and statuses through `POST /__dev/faults`.
 */
export const assistantRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.post<{ Body: { text?: unknown; mode?: unknown; referenceDate?: unknown; timeZone?: unknown } }>('/ai/assistant/parse', async (req, reply) => {
    const text = req.body?.text
    if (typeof text !== 'string' || text.trim() === '') return fail(reply, 400, '请输入要整理的内容')
    if (req.body.mode === 'records') {
      const { referenceDate, timeZone } = req.body
      if (text.length > MAX_RECORDS_TEXT) return fail(reply, 400, `内容最多${MAX_RECORDS_TEXT}个字符`)
      if (!isDate(referenceDate)) return fail(reply, 400, 'referenceDate 应为 YYYY-MM-DD')
      if (!isValidZone(timeZone)) return fail(reply, 400, 'timeZone 无效')
      const items = readRecordLines(text, referenceDate)
      const note = items.length > 0 ? `按行读出了 ${items.length} 条记录。` : '开发服务只读“HH:MM-HH:MM 内容”这样的行。'
      return ok({ items, reply: note, recordsOnly: true })
    }
    if (req.body.mode !== undefined) return fail(reply, 400, 'mode 无效')
    if (text.length > MAX_TEXT) return fail(reply, 400, `内容最多${MAX_TEXT}个字符`)
    return ok(fixtureAnswer(text, state.now(), userZone(req.user)) ?? { items: [], reply: '开发服务没有脚本答复：这次没有识别到内容。' })
  })

  app.post<{ Body: { records?: unknown } }>('/ai/assistant/record-conflicts', async (req, reply) => {
    const rows = req.body?.records
    if (!Array.isArray(rows) || rows.length === 0) return fail(reply, 400, '请提交至少一条记录')
    if (rows.length > CONFLICT_ROWS_MAX) return fail(reply, 400, `单次最多检查${CONFLICT_ROWS_MAX}条记录`)
    const conflicts = recordConflicts(rows, state.recordsOf(req.user.id))
    return 'message' in conflicts ? fail(reply, 400, conflicts.message) : ok({ conflicts: conflicts.value })
  })
}
