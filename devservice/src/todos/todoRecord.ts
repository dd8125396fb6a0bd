// A stored todo. `series` marks a recurring rule even after its recurrence was stopped.

export type TodoStatus = 'pending' | 'in-progress' | 'completed' | 'cancelled'
export type RepeatType = 'weekly' | 'monthly' | 'quarterly' | null

export interface StoredTodo {
  id: number
  userId: number
  title: string
  description: string
  status: TodoStatus
  taskDate: string | null
  plannedStartTime: string
  plannedEndTime: string
  priority: number
  isImportant: boolean
  tags: string[]
  tag: string | null
  progress: number
  noteColor: string
  parentId: number | null
  level: number
  sortOrder: number
  categoryId: number | null
  isPinned: boolean
  completedAt: string | null
  createdAt: string
  updatedAt: string
  estimatedTime: number
  actualTime: number
  efficiencyText: string | null
  scheduledTime: string | null
  isRecurring: boolean
  repeatDays: number[] | null
  repeatType: RepeatType
  repeatEndDate: string | null
  completedDates: string[]
  weekDays: number[]
  color: string | null
  series: boolean
}

export interface StoredBlock {
  id: number
  userId: number
  todoId: number
  taskDate: string
  startTime: string
  endTime: string
}

/** The todo as the service sends it, without its internal marks. */
export function todoWire(todo: StoredTodo): Record<string, unknown> {
  const { userId: _u, series, completedDates, ...rest } = todo
  if (!series) return rest
  const last = [...completedDates].sort().at(-1) ?? null
  return { ...rest, completedDates: [...completedDates], lastCompletedDate: last }
}
