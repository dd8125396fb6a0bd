import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'
import { checkPlanned, parseTodoFields, plannedMs } from '../todos/todoInput'
import type { StoredBlock } from '../todos/todoRecord'
import { isOpen, moveTodo, ownedTodo, todosOf } from '../todos/todoStore'
import { isDate } from '../zoneTime'

const PRIMARY = 'primary'
const UTC8_MS = 8 * 3_600_000

/** A planned time as wall time on the UTC+8 clock ("YYYY-MM-DDTHH:MM"). */
function serviceClock(value: string): string {
  return new Date(plannedMs(value) + UTC8_MS).toISOString().slice(0, 16)
}

interface BlockBody { taskDate?: unknown; startTime?: unknown; endTime?: unknown }

function blockWire({ userId: _u, ...block }: StoredBlock) {
  return block
}

/** Extra time slots of todos, and moving todos (with their sub-tasks) to another day. */
export const todoScheduleRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  /** A slot body: a day and two planned times, the end after the start. */
  function parseSlot(body: BlockBody | undefined): { taskDate: string; startTime: string; endTime: string } | { message: string } {
    if (!isDate(body?.taskDate)) return { message: 'taskDate 应为 YYYY-MM-DD' }
    const parsed = parseTodoFields({ plannedStartTime: body?.startTime, plannedEndTime: body?.endTime })
    if ('message' in parsed) return parsed
    const [startTime, endTime] = [parsed.value.plannedStartTime ?? '', parsed.value.plannedEndTime ?? '']
    if (!startTime || !endTime) return { message: '请填写开始和结束时间' }
    const error = checkPlanned(startTime, endTime)
    return error ? { message: error } : { taskDate: body!.taskDate as string, startTime, endTime }
  }

  app.get('/todos/schedule-blocks', async req =>
    ok([...state.scheduleBlocks.values()].filter(b => b.userId === req.user.id).map(blockWire)))

  app.post<{ Params: { id: string }; Body: BlockBody }>('/todos/:id/schedule-blocks', async (req, reply) => {
    const todo = ownedTodo(state, req.user.id, req.params.id)
    if (!todo) return fail(reply, 404, '待办不存在')
    const slot = parseSlot(req.body)
    if ('message' in slot) return fail(reply, 400, slot.message)
    const block: StoredBlock = { id: state.nextId('block'), userId: req.user.id, todoId: todo.id, ...slot }
    // A block on an inbox todo plans the todo on the block's day, as the dialog tells the user.
    if (!todo.taskDate) Object.assign(todo, { taskDate: slot.taskDate, updatedAt: state.nowIso() })
    state.scheduleBlocks.set(block.id, block)
    reply.code(201)
    return ok(blockWire(block))
  })

  function ownedBlock(userId: number, todoId: number, blockId: string): StoredBlock | undefined {
    const block = /^\d+$/.test(blockId) ? state.scheduleBlocks.get(Number(blockId)) : undefined
    return block?.userId === userId && block.todoId === todoId ? block : undefined
  }

  app.put<{ Params: { id: string; blockId: string }; Body: BlockBody }>('/todos/:id/schedule-blocks/:blockId', async (req, reply) => {
    const todo = ownedTodo(state, req.user.id, req.params.id)
    if (!todo) return fail(reply, 404, '待办不存在')
    const slot = parseSlot(req.body)
    if ('message' in slot) return fail(reply, 400, slot.message)
    if (req.params.blockId === PRIMARY) {
      // Stored in the planned-time form, so every reader of the todo meets one format.
      Object.assign(todo, {
        taskDate: slot.taskDate, plannedStartTime: serviceClock(slot.startTime), plannedEndTime: serviceClock(slot.endTime),
        updatedAt: state.nowIso(),
      })
      return ok({ todoId: todo.id, id: PRIMARY, ...slot })
    }
    const block = ownedBlock(req.user.id, todo.id, req.params.blockId)
    if (!block) return fail(reply, 404, '时间段不存在')
    Object.assign(block, slot)
    return ok(blockWire(block))
  })

  app.delete<{ Params: { id: string; blockId: string } }>('/todos/:id/schedule-blocks/:blockId', async (req, reply) => {
    const todo = ownedTodo(state, req.user.id, req.params.id)
    if (!todo) return fail(reply, 404, '待办不存在')
    if (req.params.blockId === PRIMARY) {
      Object.assign(todo, { plannedStartTime: '', plannedEndTime: '', updatedAt: state.nowIso() })
      return ok({ todoId: todo.id, id: PRIMARY })
    }
    const block = ownedBlock(req.user.id, todo.id, req.params.blockId)
    if (!block) return fail(reply, 404, '时间段不存在')
    state.scheduleBlocks.delete(block.id)
    return ok({ id: block.id })
  })

  app.put<{ Params: { id: string }; Body: { taskDate?: unknown; includeChildren?: unknown } }>('/todos/:id/reschedule', async (req, reply) => {
    const todo = ownedTodo(state, req.user.id, req.params.id)
    if (!todo) return fail(reply, 404, '待办不存在')
    const { taskDate, includeChildren = true } = req.body ?? {}
    if (!isDate(taskDate)) return fail(reply, 400, 'taskDate 应为 YYYY-MM-DD')
    if (typeof includeChildren !== 'boolean') return fail(reply, 400, 'includeChildren 应为 true 或 false')
    if (todo.series) return fail(reply, 400, '重复任务不能整体迁移，请修改重复设置')
    return ok({ count: moveTodo(state, todo, taskDate, includeChildren && todo.parentId === null) })
  })

  app.put<{ Body: { beforeDate?: unknown; taskDate?: unknown } }>('/todos/reschedule-overdue', async (req, reply) => {
    const { beforeDate, taskDate } = req.body ?? {}
    if (!isDate(beforeDate) || !isDate(taskDate)) return fail(reply, 400, 'beforeDate 和 taskDate 应为 YYYY-MM-DD')
    const overdue = todosOf(state, req.user.id).filter(t => !t.series && isOpen(t) && t.taskDate !== null && t.taskDate < beforeDate)
    const moved = new Set(overdue.map(t => t.id))
    for (const todo of overdue) moveTodo(state, todo, taskDate, false)
    const groupCount = overdue.filter(t => t.parentId === null || !moved.has(t.parentId)).length
    return ok({ count: overdue.length, groupCount })
  })
}
