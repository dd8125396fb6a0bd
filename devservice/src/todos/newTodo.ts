import type { State } from '../state'
import type { TodoFields } from './todoInput'
import type { StoredTodo } from './todoRecord'

/** A todo with the service's defaults under the given fields; not yet stored. */
export function newTodo(state: State, userId: number, fields: TodoFields): StoredTodo {
  const now = state.nowIso()
  const tags = fields.tags ?? (fields.tag ? [fields.tag] : [])
  const status = fields.status ?? 'pending'
  return {
    id: state.nextId('todo'), userId, title: '', description: '', status, taskDate: null,
    plannedStartTime: '', plannedEndTime: '', priority: 2, isImportant: false, progress: 0, noteColor: 'yellow',
    parentId: null, sortOrder: 0, categoryId: null, isPinned: false, estimatedTime: 0, actualTime: 0,
    efficiencyText: null, scheduledTime: null, isRecurring: false, repeatDays: null, repeatType: null,
    repeatEndDate: null, weekDays: [], color: null, createdAt: now, updatedAt: now,
    ...fields,
    completedAt: fields.completedAt ?? (status === 'completed' ? now : null),
    tags, tag: tags[0] ?? null,
    level: fields.parentId ? 1 : 0,
    completedDates: [],
    series: fields.isRecurring === true,
  }
}
