import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import { digest, newToken } from '../secrets'
import type { State } from '../state'
import { newTodo } from '../todos/newTodo'
import { parseTodoFields } from '../todos/todoInput'
import { todoWire } from '../todos/todoRecord'
import { ownedTodo, todosOf } from '../todos/todoStore'
import { userZone } from '../userZone'
import { dateInZone, isValidZone } from '../zoneTime'

/** A focus todo may be taken back only this soon after it was made. */
export const CLEANUP_LIMIT_MS = 60_000

const isNumber = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v)

/**
 * A todo made for one focus session, and taking it back when the session was abandoned at once. The
 * todo is kept when it changed, has linked records or sub-tasks, or the clean-up limit has passed.
 */
export const todoFocusRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.post<{ Body: { title?: unknown; tags?: unknown; timezone?: unknown } }>('/todo-focus', async (req, reply) => {
    const { title, tags, timezone } = req.body ?? {}
    if (timezone !== undefined && !isValidZone(timezone)) return fail(reply, 400, 'timezone 无效')
    const zone = isValidZone(timezone) ? timezone : userZone(req.user)
    const parsed = parseTodoFields({ title, tags: tags ?? [], taskDate: dateInZone(state.now(), zone) })
    if ('message' in parsed) return fail(reply, 400, parsed.message)
    if (!parsed.value.title) return fail(reply, 400, '任务标题不能为空')
    const todo = newTodo(state, req.user.id, parsed.value)
    state.todos.set(todo.id, todo)
    const cleanupTicket = newToken()
    state.focusTickets.set(digest(cleanupTicket), { userId: req.user.id, todoId: todo.id, createdAt: state.now(), updatedAt: todo.updatedAt })
    reply.code(201)
    return ok({ todo: todoWire(todo), cleanupTicket })
  })

  app.post<{ Body: { cleanupTicket?: unknown; elapsedMs?: unknown; recordedWorkMs?: unknown } }>('/todo-focus/abandon', async (req, reply) => {
    const { cleanupTicket, elapsedMs, recordedWorkMs } = req.body ?? {}
    if (typeof cleanupTicket !== 'string' || cleanupTicket === '') return fail(reply, 400, 'cleanupTicket 不能为空')
    if (!isNumber(elapsedMs) || elapsedMs < 0) return fail(reply, 400, 'elapsedMs 应为非负数')
    if (!isNumber(recordedWorkMs) || recordedWorkMs < 0) return fail(reply, 400, 'recordedWorkMs 应为非负数')
    const key = digest(cleanupTicket)
    const ticket = state.focusTickets.get(key)
    if (!ticket || ticket.userId !== req.user.id) return fail(reply, 404, '清理凭据无效')
    state.focusTickets.delete(key)
    const todo = ownedTodo(state, req.user.id, ticket.todoId)
    if (!todo) return ok({ deleted: false, reason: 'already-absent' })
    if (elapsedMs >= CLEANUP_LIMIT_MS || recordedWorkMs > 0 || state.now() - ticket.createdAt >= CLEANUP_LIMIT_MS) {
      return ok({ deleted: false, reason: 'expired' })
    }
    if (todo.updatedAt !== ticket.updatedAt) return ok({ deleted: false, reason: 'changed' })
    const linked = [...state.records.values()].some(r => r.userId === req.user.id && r.todoId === todo.id)
      || todosOf(state, req.user.id).some(t => t.parentId === todo.id)
    if (linked) return ok({ deleted: false, reason: 'linked' })
    state.todos.delete(todo.id)
    return ok({ deleted: true })
  })
}
