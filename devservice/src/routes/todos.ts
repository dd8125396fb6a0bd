import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State, User } from '../state'
import { occurrence } from '../todos/recurrence'
import { type StoredTodo, todoWire } from '../todos/todoRecord'
import { newTodo } from '../todos/newTodo'
import { checkPlanned, parseTodoFields, STATUSES } from '../todos/todoInput'
import { ownedTodo, todosInRange, todosOf } from '../todos/todoStore'
import { isDate } from '../zoneTime'

const MAX_RANGE_DAYS = 400

interface ListQuery { taskDate?: string; status?: string; dateFrom?: string; dateTo?: string; limit?: string }
interface SearchQuery { q?: string; status?: string; isImportant?: string; priority?: string; dateFrom?: string; dateTo?: string }

function statusFilter(status: string | undefined): { ok: true; keep: (t: { status?: unknown }) => boolean } | { ok: false } {
  if (status === undefined || status === '') return { ok: true, keep: () => true }
  const wanted = status.split(',')
  if (wanted.some(s => !STATUSES.includes(s as StoredTodo['status']))) return { ok: false }
  return { ok: true, keep: t => wanted.includes(t.status as string) }
}

const wantsCompleted = (status: string | undefined) => status !== undefined && status.split(',').includes('completed')

function completedOccurrence(series: StoredTodo, day: string): Record<string, unknown> {
  return { ...occurrence(series, day, todoWire(series)), status: 'completed', progress: 100, lastCompletedDate: day }
}

/** The user's todos: lists by day, range, status and text; create, update, stop a series, delete. */
export const todosRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  /** A sub-task's parent must be the user's own top-level todo. */
  function checkParent(user: User, parentId: number | null | undefined, selfId?: number): string | null {
    if (parentId === null || parentId === undefined) return null
    const parent = ownedTodo(state, user.id, parentId)
    if (!parent || parent.id === selfId) return '父任务不存在'
    if (parent.parentId !== null) return '子任务下不能再添加子任务'
    return null
  }

  app.get<{ Querystring: ListQuery }>('/todos', async (req, reply) => {
    const { taskDate, status, limit } = req.query
    const filter = statusFilter(status)
    if (!filter.ok) return fail(reply, 400, 'status 无效')
    const most = limit === undefined ? Infinity : Number(limit)
    if (!(most === Infinity || (Number.isInteger(most) && most >= 1 && most <= 500))) return fail(reply, 400, 'limit 应为 1 到 500 的整数')
    const first = <T>(list: T[]) => ok(list.slice(0, most))
    if (taskDate === undefined) {
      const own = todosOf(state, req.user.id)
      // A completed list names each completed day of a series once, so that undoing reopens that day.
      const completedDays = wantsCompleted(status)
        ? own.filter(t => t.series).flatMap(t => t.completedDates.map(day => completedOccurrence(t, day)))
        : []
      return first([...own.map(todoWire).filter(filter.keep), ...completedDays])
    }
    if (taskDate === 'null') return first(todosOf(state, req.user.id).filter(t => !t.taskDate).map(todoWire).filter(filter.keep))
    if (!isDate(taskDate)) return fail(reply, 400, 'taskDate 应为 YYYY-MM-DD 或 null')
    return first(todosInRange(state, req.user.id, taskDate, taskDate).filter(filter.keep))
  })

  app.get<{ Querystring: ListQuery }>('/todos/range', async (req, reply) => {
    const { dateFrom, dateTo, status } = req.query
    if (!isDate(dateFrom) || !isDate(dateTo)) return fail(reply, 400, 'dateFrom 和 dateTo 应为 YYYY-MM-DD')
    if (dateFrom > dateTo) return fail(reply, 400, '开始日期不能晚于结束日期')
    if ((Date.parse(dateTo) - Date.parse(dateFrom)) / 86_400_000 >= MAX_RANGE_DAYS) return fail(reply, 400, `日期范围最多${MAX_RANGE_DAYS}天`)
    const filter = statusFilter(status)
    if (!filter.ok) return fail(reply, 400, 'status 无效')
    return ok(todosInRange(state, req.user.id, dateFrom, dateTo).filter(filter.keep))
  })

  app.get<{ Querystring: ListQuery }>('/todos/stats', async (req, reply) => {
    const { taskDate } = req.query
    if (!isDate(taskDate)) return fail(reply, 400, 'taskDate 应为 YYYY-MM-DD')
    const day = todosInRange(state, req.user.id, taskDate, taskDate)
    const count = (status: string) => day.filter(t => t.status === status).length
    const completed = count('completed')
    return ok({
      taskDate, total: day.length, completed, inProgress: count('in-progress'), pending: count('pending'),
      cancelled: count('cancelled'), completionRate: day.length ? Math.round((completed / day.length) * 100) : 0,
    })
  })

  app.get<{ Querystring: SearchQuery }>('/todos/search', async (req, reply) => {
    const { q, status, isImportant, priority, dateFrom, dateTo } = req.query
    const filter = statusFilter(status)
    if (!filter.ok) return fail(reply, 400, 'status 无效')
    if ((dateFrom && !isDate(dateFrom)) || (dateTo && !isDate(dateTo))) return fail(reply, 400, '日期应为 YYYY-MM-DD')
    if (isImportant !== undefined && isImportant !== 'true' && isImportant !== 'false') return fail(reply, 400, 'isImportant 应为 true 或 false')
    if (priority !== undefined && !/^[123]$/.test(priority)) return fail(reply, 400, 'priority 应为 1 到 3')
    const needle = (q ?? '').trim().toLowerCase()
    const todos = todosOf(state, req.user.id).filter(t =>
      (!needle || t.title.toLowerCase().includes(needle) || t.description.toLowerCase().includes(needle)) &&
      filter.keep(t) &&
      (isImportant === undefined || t.isImportant === (isImportant === 'true')) &&
      (priority === undefined || t.priority === Number(priority)) &&
      (!dateFrom || (t.taskDate !== null && t.taskDate >= dateFrom)) &&
      (!dateTo || (t.taskDate !== null && t.taskDate <= dateTo)),
    )
    return ok({ todos: todos.map(todoWire) })
  })

  app.post('/todos', async (req, reply) => {
    const parsed = parseTodoFields(req.body)
    if ('message' in parsed) return fail(reply, 400, parsed.message)
    const { viewDate: _v, ...fields } = parsed.value
    if (fields.title === undefined) return fail(reply, 400, '任务标题不能为空')
    const parentError = checkParent(req.user, fields.parentId)
    if (parentError) return fail(reply, 400, parentError)
    const todo = newTodo(state, req.user.id, fields)
    const plannedError = checkPlanned(todo.plannedStartTime, todo.plannedEndTime)
    if (plannedError) return fail(reply, 400, plannedError)
    if (todo.series && !todo.taskDate) return fail(reply, 400, '重复任务需要任务日期')
    state.todos.set(todo.id, todo)
    reply.code(201)
    return ok(todoWire(todo))
  })

  /** A status change of a series applies to the viewed day only. */
  function touchOccurrence(todo: StoredTodo, day: string, status: StoredTodo['status']): void {
    const dates = new Set(todo.completedDates)
    if (status === 'completed') {
      dates.add(day)
      todo.completedAt = state.nowIso()
    } else dates.delete(day)
    todo.completedDates = [...dates].sort()
  }

  app.put<{ Params: { id: string } }>('/todos/:id', async (req, reply) => {
    const todo = ownedTodo(state, req.user.id, req.params.id)
    if (!todo) return fail(reply, 404, '待办不存在')
    const parsed = parseTodoFields(req.body)
    if ('message' in parsed) return fail(reply, 400, parsed.message)
    const { viewDate, status, progress, completedAt, ...rest } = parsed.value
    if (rest.parentId !== undefined) {
      const parentError = checkParent(req.user, rest.parentId, todo.id)
      if (parentError) return fail(reply, 400, parentError)
    }
    const next: StoredTodo = { ...todo, ...rest }
    if (rest.tags) next.tag = rest.tags[0] ?? null
    else if (rest.tag !== undefined) next.tags = rest.tag ? [rest.tag] : []
    if (rest.parentId !== undefined) next.level = rest.parentId ? 1 : 0
    if (rest.isRecurring === true) next.series = true
    const plannedError = checkPlanned(next.plannedStartTime, next.plannedEndTime)
    if (plannedError) return fail(reply, 400, plannedError)
    if (next.series && !next.taskDate) return fail(reply, 400, '重复任务需要任务日期')

    if (todo.series && status !== undefined) {
      if (!viewDate) return fail(reply, 400, '重复任务的状态变更需要 viewDate（当天日期）')
      touchOccurrence(next, viewDate, status)
    } else {
      if (status !== undefined) next.status = status
      if (progress !== undefined) next.progress = progress
      if (completedAt !== undefined) next.completedAt = completedAt
      else if (status === 'completed' && todo.status !== 'completed') next.completedAt = state.nowIso()
    }
    next.updatedAt = state.nowIso()
    Object.assign(todo, next)
    return ok(todo.series && viewDate ? occurrence(todo, viewDate, todoWire(todo)) : todoWire(todo))
  })

  app.put<{ Params: { id: string }; Body: { endDate?: unknown } }>('/todos/:id/end-recurrence', async (req, reply) => {
    const todo = ownedTodo(state, req.user.id, req.params.id)
    if (!todo) return fail(reply, 404, '待办不存在')
    const endDate = req.body?.endDate
    if (!isDate(endDate)) return fail(reply, 400, 'endDate 应为 YYYY-MM-DD')
    if (!todo.series || !todo.isRecurring) return fail(reply, 400, 'Not an active recurring task')
    Object.assign(todo, { isRecurring: false, repeatEndDate: endDate, updatedAt: state.nowIso() })
    return ok(todoWire(todo))
  })

  app.delete<{ Params: { id: string } }>('/todos/:id', async (req, reply) => {
    const todo = ownedTodo(state, req.user.id, req.params.id)
    if (!todo) return fail(reply, 404, '待办不存在')
    const gone = new Set([todo.id, ...todosOf(state, req.user.id).filter(t => t.parentId === todo.id).map(t => t.id)])
    for (const id of gone) state.todos.delete(id)
    for (const [id, block] of state.scheduleBlocks) if (gone.has(block.todoId)) state.scheduleBlocks.delete(id)
    return ok({ id: todo.id, deleted: gone.size })
  })
}
