import type { FastifyPluginAsync, FastifyReply } from 'fastify'
import { fail, ok } from '../envelope'
import { countWords } from '../journal/reviewText'
import {
  excerpt, isMonday, parseJournalFields, weekFacts, weeklyDraft, type JournalFields, type StoredWeeklyJournal,
} from '../journal/weeklyJournal'
import { requireUser } from '../requireUser'
import type { State } from '../state'
import { userZone } from '../userZone'

interface WeekParams { weekStart: string }

const wire = ({ userId: _userId, ...journal }: StoredWeeklyJournal) => journal
const NOT_MONDAY = '周起始日应为周一（YYYY-MM-DD）'

/** One journal per user and Monday; a published week refuses writes until it is unlocked. */
export const weeklyJournalsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))
  const key = (userId: number, weekStart: string) => `${userId}:${weekStart}`

  function write(userId: number, weekStart: string, body: unknown, reply: FastifyReply, publish: boolean) {
    const parsed = parseJournalFields(body)
    if ('message' in parsed) return fail(reply, 400, parsed.message)
    const held = state.weeklyJournals.get(key(userId, weekStart))
    if (held?.status === 'published') return fail(reply, 409, '本周周记已发布，请先解锁再编辑', 'LOCKED')
    const now = state.nowIso()
    const fields: JournalFields = parsed.value
    const journal: StoredWeeklyJournal = {
      userId, weekStart, ...fields,
      status: publish ? 'published' : 'draft',
      createdAt: held?.createdAt ?? now,
      updatedAt: now,
      publishedAt: publish ? now : null,
      factSnapshot: publish ? weekFacts(state, userId, weekStart, userZone(state.users.get(userId)!)) : null,
    }
    state.weeklyJournals.set(key(userId, weekStart), journal)
    return ok(wire(journal))
  }

  app.get('/weekly-journals', async (req) => {
    const list = [...state.weeklyJournals.values()]
      .filter((j) => j.userId === req.user.id)
      .sort((a, b) => b.weekStart.localeCompare(a.weekStart))
      .map((j) => ({
        weekStart: j.weekStart, theme: j.theme, status: j.status, wordCount: countWords(j.content),
        excerpt: excerpt(j.content), vowsFilled: j.vows.length, score: j.score, updatedAt: j.updatedAt, publishedAt: j.publishedAt,
      }))
    return ok(list)
  })

  app.get<{ Params: WeekParams }>('/weekly-journals/:weekStart', async (req, reply) => {
    if (!isMonday(req.params.weekStart)) return fail(reply, 400, NOT_MONDAY)
    const journal = state.weeklyJournals.get(key(req.user.id, req.params.weekStart))
    return journal ? ok(wire(journal)) : fail(reply, 404, '这一周还没有周记')
  })

  app.get<{ Params: WeekParams }>('/weekly-journals/:weekStart/facts', async (req, reply) => {
    if (!isMonday(req.params.weekStart)) return fail(reply, 400, NOT_MONDAY)
    return ok(weekFacts(state, req.user.id, req.params.weekStart, userZone(req.user)))
  })

  app.put<{ Params: WeekParams }>('/weekly-journals/:weekStart', async (req, reply) => {
    if (!isMonday(req.params.weekStart)) return fail(reply, 400, NOT_MONDAY)
    return write(req.user.id, req.params.weekStart, req.body, reply, false)
  })

  app.post<{ Params: WeekParams }>('/weekly-journals/:weekStart/publish', async (req, reply) => {
    if (!isMonday(req.params.weekStart)) return fail(reply, 400, NOT_MONDAY)
    return write(req.user.id, req.params.weekStart, req.body, reply, true)
  })

  app.post<{ Params: WeekParams }>('/weekly-journals/:weekStart/unlock', async (req, reply) => {
    if (!isMonday(req.params.weekStart)) return fail(reply, 400, NOT_MONDAY)
    const journal = state.weeklyJournals.get(key(req.user.id, req.params.weekStart))
    if (!journal) return fail(reply, 404, '这一周还没有周记')
    Object.assign(journal, { status: 'draft', updatedAt: state.nowIso() })
    return ok(wire(journal))
  })

  app.delete<{ Params: WeekParams }>('/weekly-journals/:weekStart', async (req, reply) => {
    if (!isMonday(req.params.weekStart)) return fail(reply, 400, NOT_MONDAY)
    if (!state.weeklyJournals.delete(key(req.user.id, req.params.weekStart))) return fail(reply, 404, '这一周还没有周记')
    return ok({ deleted: true })
  })

  app.get<{ Querystring: { weekStart?: string } }>('/ai/weekly-journal-draft', async (req, reply) => {
    const { weekStart } = req.query
    if (!isMonday(weekStart)) return fail(reply, 400, NOT_MONDAY)
    const draft = weeklyDraft(state, req.user.id, weekStart)
    if (draft === null) return fail(reply, 422, '本周还没有日记复盘，无法生成周记总结', 'INSUFFICIENT_DATA')
    return ok({ draft })
  })
}
