// The todo record as the service sends and accepts it.

export type TodoStatus = 'pending' | 'in-progress' | 'completed' | 'cancelled'

export const TODO_STATUS_LABELS: Record<TodoStatus, string> = {
  pending: '待开始',
  'in-progress': '进行中',
  completed: '已完成',
  cancelled: '已取消',
}

export type RepeatType = 'weekly' | 'monthly' | 'quarterly' | null

export type NoteColor = 'yellow' | 'green' | 'red' | 'blue' | 'white' | 'purple' | 'orange' | 'pink'

export const NOTE_COLORS: ReadonlyArray<{ value: NoteColor; label: string }> = [
  { value: 'yellow', label: '黄色' },
  { value: 'green', label: '绿色' },
  { value: 'red', label: '红色' },
  { value: 'blue', label: '蓝色' },
  { value: 'white', label: '白色' },
  { value: 'purple', label: '紫色' },
  { value: 'orange', label: '橙色' },
  { value: 'pink', label: '粉色' },
]

export const MAX_TODO_TAGS = 10
export const MAX_TITLE_LENGTH = 500
export const MAX_DESCRIPTION_LENGTH = 5000

export interface TimeSegment {
  start: string
  end: string
}

export interface Todo {
  id: number
  title: string
  description?: string
  status: TodoStatus
  taskDate?: string | null
  plannedStartTime?: string | null
  plannedEndTime?: string | null
  priority?: number | null
  isImportant?: boolean
  tags?: string[]
  tag?: string | null
  progress?: number
  noteColor?: NoteColor | string
  parentId?: number | null
  level?: number
  children?: Todo[]
  sortOrder?: number
  categoryId?: number | null
  isPinned?: boolean
  completedAt?: string | null
  createdAt?: string
  updatedAt?: string
  estimatedTime?: number
  actualTime?: number
  efficiencyText?: string
  scheduledTime?: string | null
  isRecurring?: boolean
  repeatDays?: number[] | null
  repeatType?: RepeatType
  repeatEndDate?: string | null
  completedDates?: string[]
  lastCompletedDate?: string | null
  _isRecurringInstance?: boolean
  _isHistoricalRecurringInstance?: boolean
  _wasRecurring?: boolean
  weekDays?: number[]
  color?: string
  timeSegments?: TimeSegment[]
  /** The day a view shows this todo on; kept locally, never stored by the service. */
  viewDate?: string
}

/** The fields a create or update sends; `viewDate` names the day a status change applies to. */
export type TodoBody = Partial<Omit<Todo, 'id' | 'children'>> & { viewDate?: string }

/** An extra time slot of a todo beside its own planned time. */
export interface ScheduleBlock {
  id: number
  todoId: number
  taskDate: string
  startTime: string
  endTime: string
}

/** Block id of a todo's own planned time in the schedule-block endpoints. */
export const PRIMARY_BLOCK = 'primary'

/** A todo's tags: `tags` when it has any, else its single legacy `tag`. */
export function tagsOf(todo: Pick<Todo, 'tags' | 'tag'>): string[] {
  const tags = (todo.tags ?? []).filter((t): t is string => typeof t === 'string' && t !== '')
  if (tags.length > 0) return tags
  return todo.tag ? [todo.tag] : []
}
