import type { FastifyPluginAsync } from 'fastify'
import { normalizeEmail } from '../accounts'
import { fail, ok } from '../envelope'
import type { HierarchicalTag, State, TimeRecord } from '../state'

interface BulkBody { email: string; count: number; endAt?: string; durationMinutes?: number; gapMinutes?: number; tags?: string[] }

const MINUTE = 60_000
export const BULK_MAX = 50_000

const bulkSchema = {
  type: 'object',
  required: ['email', 'count'],
  additionalProperties: false,
  properties: {
    email: { type: 'string', minLength: 3 },
    count: { type: 'integer', minimum: 1, maximum: BULK_MAX },
    endAt: { type: 'string', minLength: 1 },
    durationMinutes: { type: 'integer', minimum: 1, maximum: 720 },
    gapMinutes: { type: 'integer', minimum: 0, maximum: 1440 },
    tags: { type: 'array', maxItems: 50, items: { type: 'string', minLength: 1, maxLength: 100, pattern: '^[^/\\s][^\\s]*$' } },
  },
}

function hierarchical(path: string): HierarchicalTag {
  const [primary, secondary, tertiary] = path.split('/')
  const tag: HierarchicalTag = { primary: primary!, full: path }
  if (secondary) tag.secondary = secondary
  if (tertiary) tag.tertiary = tertiary
  return tag
}

/**
 * Fills an account with many records at once, for benchmarks that need a long history: POSTing tens of
 * thousands of records one by one takes minutes. Records run backwards from `endAt`, one every
 * duration + gap, skipping any slot an existing record holds.
 */
export const devBulkRecordsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.post<{ Body: BulkBody }>('/__dev/records/bulk', { schema: { body: bulkSchema } }, async (req, reply) => {
    const { email, count, durationMinutes = 45, gapMinutes = 15, tags = [] } = req.body
    const user = state.userByEmail(normalizeEmail(email))
    if (!user) return fail(reply, 404, '账号不存在')
    const endAt = req.body.endAt === undefined ? Date.parse(state.nowIso()) : Date.parse(req.body.endAt)
    if (!Number.isFinite(endAt)) return fail(reply, 400, 'endAt 必须是 ISO 8601 时间')

    const timeline = state.records.timelineOf(user.id)
    const now = state.nowIso()
    const step = (durationMinutes + gapMinutes) * MINUTE
    let end = endAt
    let created = 0
    let earliest = endAt
    // Bounded so a full history cannot loop without end.
    for (let tries = 0; created < count && tries < count * 4; tries++, end -= step) {
      const start = end - durationMinutes * MINUTE
      if (timeline.overlap(start, end) !== undefined) continue
      const path = tags.length ? tags[created % tags.length]! : undefined
      const record: TimeRecord = {
        id: state.nextId('record'), userId: user.id,
        startTime: new Date(start).toISOString(), endTime: new Date(end).toISOString(),
        content: `批量记录 ${created + 1}`, tags: path ? [path.split('/')[0]!] : [],
        hierarchicalTags: path ? [hierarchical(path)] : [], originalText: '', images: [], rating: 0,
        todoId: null, captureLocation: null, createdAt: now, updatedAt: now,
      }
      state.records.set(record.id, record)
      earliest = start
      created++
    }
    reply.code(201)
    return ok({ created, from: new Date(earliest).toISOString(), to: new Date(endAt).toISOString() })
  })
}
