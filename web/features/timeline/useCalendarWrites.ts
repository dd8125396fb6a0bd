// The calendar's writes: record drags and double-click creation through the record store, plan drags
// and the todo dialogs through the todos. Planned times go out in the planned-time form.
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { getUserTimezone } from '@/core/time/userTimezone'
import { dayMinuteToLocal } from '@/core/time/calendarMath'
import { startDate } from '@/features/capture/records/recordOrder'
import type { StoreRecord } from '@/features/capture/records/recordWire'
import { useTimeRecordStore } from '@/features/capture/records/timeRecord.store'
import type { TodosState } from '@/features/todos/useTodos'
import type { Todo, TodoBody } from '@/features/todos/todoTypes'
import { sameSpan, snapSpan, type DragKind, type MinuteSpan } from './calendarDrag'
import { clockSpan, plannedTime, recordInstant } from './calendarItems'
import type { TodoDialogResult } from './components/TimelineTodoDialog.vue'

export interface CalendarWriteOptions {
  todos: TodosState
  /** Reloads the cached years of the days a record write touched. */
  reloadYearsOf: (dates: string[]) => Promise<void>
  onTodosChanged: () => void
}

export function useCalendarWrites(o: CalendarWriteOptions) {
  const store = useTimeRecordStore()

  /** True when something was sent and saved; false leaves the block where it was. */
  async function dropRecord(record: StoreRecord, date: string, kind: DragKind, from: MinuteSpan, shown: MinuteSpan): Promise<boolean> {
    const saved = snapSpan(shown)
    if (sameSpan(saved, snapSpan(from))) return false
    const zone = getUserTimezone()
    try {
      await store.updateRecord(record.id, { start_time: recordInstant(date, saved.start, zone), end_time: recordInstant(date, saved.end, zone) })
    } catch {
      NotificationManager.showError('时间调整保存失败，请重试')
      return false
    }
    NotificationManager.showSuccess(kind === 'move' ? '任务移动成功！' : '时间调整成功！')
    await o.reloadYearsOf([startDate(record, zone), date])
    return true
  }

  async function dropPlan(todo: Todo, date: string, kind: DragKind, from: MinuteSpan, shown: MinuteSpan): Promise<boolean> {
    const saved = snapSpan(shown)
    if (sameSpan(saved, snapSpan(from))) return false
    try {
      await o.todos.updateTodo(todo.id, { plannedStartTime: plannedTime(date, saved.start), plannedEndTime: plannedTime(date, saved.end) })
    } catch {
      NotificationManager.showError('时间调整保存失败，请重试')
      return false
    }
    NotificationManager.showSuccess(kind === 'move' ? '计划时间移动成功！' : '计划时间调整成功！')
    o.onTodosChanged()
    return true
  }

  async function createRecordAt(date: string, span: MinuteSpan): Promise<void> {
    const zone = getUserTimezone()
    try {
      await store.saveRecords([{
        start_time: recordInstant(date, span.start, zone), end_time: recordInstant(date, span.end, zone), content: '新建日程',
        tags: [], hierarchicalTags: [], original_text: '新建日程', images: [], rating: 0, created_at: new Date().toISOString(),
      }])
    } catch {
      NotificationManager.showError('创建日程失败')
      return
    }
    NotificationManager.showSuccess('已创建新日程')
    await o.reloadYearsOf([date])
  }

  const plannedOf = (r: TodoDialogResult) => {
    const span = clockSpan(r.start, r.end)
    return { taskDate: r.date, plannedStartTime: plannedTime(r.date, span.start), plannedEndTime: plannedTime(r.date, span.end) }
  }

  async function saveTodo(todo: Todo | null, result: TodoDialogResult): Promise<boolean> {
    const body: TodoBody = { title: result.title, ...plannedOf(result) }
    if (todo) {
      if (result.description) body.description = result.description
      body.tags = result.tags
    } else {
      body.description = result.description
      if (result.tags.length) body.tags = result.tags
      body.status = 'pending'
    }
    try {
      if (todo) await o.todos.updateTodo(todo.id, body)
      else await o.todos.createTodo(body)
    } catch {
      NotificationManager.showError(todo ? '保存失败，请重试' : '创建失败，请重试')
      return false
    }
    NotificationManager.showSuccess(todo ? '计划已更新' : '待办已创建')
    o.onTodosChanged()
    return true
  }

  async function deleteTodo(todo: Todo): Promise<boolean> {
    try {
      await o.todos.deleteTodo(todo.id)
    } catch {
      NotificationManager.showError('删除失败，请重试')
      return false
    }
    NotificationManager.showSuccess('待办已删除')
    o.onTodosChanged()
    return true
  }

  return { dropRecord, dropPlan, createRecordAt, saveTodo, deleteTodo, wallOf: dayMinuteToLocal }
}
