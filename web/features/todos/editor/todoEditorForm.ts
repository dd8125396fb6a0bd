// The editor's form: its defaults, the form of an edited todo, and the body a submit sends.
import '../todoTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { getUserTimezone } from '@/core/time'
import { defaultPlannedTimes, toServiceClock, toUserWall, userToday } from '../serviceClock'
import { tagsOf, type NoteColor, type RepeatType, type Todo, type TodoBody, type TodoStatus } from '../todoTypes'

export type Destination = 'today' | 'date' | 'inbox'

export interface EditorForm {
  title: string
  description: string
  tags: string[]
  estimatedTime: number
  taskDate: string | null
  plannedStartTime: string
  plannedEndTime: string
  progress: number
  status: TodoStatus
  priority: number | null
  isImportant: boolean
  isRecurring: boolean
  repeatDays: number[]
  repeatType: RepeatType
  repeatEndDate: string | null
  noteColor: NoteColor | string
  weekDays?: number[]
}

export interface EditorFlags {
  destination: Destination
  plannedOn: boolean
  /** Edit mode for inbox todos: a day was assigned. */
  dateAssigned: boolean
}

export function newForm(options: { defaultDate?: string | null; defaultStatus?: TodoStatus; inbox?: boolean }, zone = getUserTimezone(), now = Date.now()): EditorForm {
  const day = options.defaultDate || userToday(zone, now)
  const times = options.inbox ? { start: '', end: '' } : defaultPlannedTimes(day, zone, now)
  const status = options.defaultStatus ?? 'pending'
  return {
    title: '', description: '', tags: [], estimatedTime: 0,
    taskDate: options.inbox ? null : day,
    plannedStartTime: times.start, plannedEndTime: times.end,
    progress: status === 'in-progress' ? 50 : 0, status,
    priority: 2, isImportant: false, isRecurring: false, repeatDays: [], repeatType: null, repeatEndDate: null,
    noteColor: 'yellow',
  }
}

export function formOf(todo: Todo, zone = getUserTimezone()): EditorForm {
  return {
    title: todo.title ?? '',
    description: todo.description ?? '',
    tags: tagsOf(todo),
    estimatedTime: todo.estimatedTime ?? 0,
    taskDate: todo.taskDate ?? null,
    plannedStartTime: toUserWall(todo.plannedStartTime, zone),
    plannedEndTime: toUserWall(todo.plannedEndTime, zone),
    progress: todo.progress ?? 0,
    status: todo.status,
    priority: todo.priority ?? 2,
    isImportant: todo.isImportant === true,
    isRecurring: todo.isRecurring === true,
    repeatDays: [...(todo.repeatDays ?? [])],
    repeatType: todo.repeatType ?? null,
    repeatEndDate: todo.repeatEndDate ?? null,
    noteColor: todo.noteColor || 'yellow',
    weekDays: todo.weekDays,
  }
}

export class EditorInputError extends Error {}

const inputError = (key: string) => appI18n.global.t(`todoModal.inputErrors.${key}`)

/**
 * The body of a submit. `editing` is the todo being edited; a todo already completed keeps its completion
 * time, only a change to "completed" stamps now.
 */
export function submitBody(form: EditorForm, flags: EditorFlags, editing: Todo | null, zone = getUserTimezone(), now = Date.now()): TodoBody {
  const title = form.title.trim()
  if (!title) throw new EditorInputError(inputError('title'))
  const inbox = editing ? !editing.taskDate && !flags.dateAssigned : flags.destination === 'inbox'
  if (!editing && !inbox && !form.taskDate) throw new EditorInputError(inputError('date'))

  let completedAt: string | null = null
  if (form.status === 'completed') {
    completedAt = editing?.status === 'completed' && editing.completedAt ? editing.completedAt : new Date(now).toISOString()
  }

  let plannedStartTime = ''
  let plannedEndTime = ''
  if (!inbox && flags.plannedOn && form.taskDate) {
    const [start, end] = [form.plannedStartTime, form.plannedEndTime]
    if (!start || !end || end <= start) throw new EditorInputError(inputError('times'))
    plannedStartTime = toServiceClock(start, zone)
    plannedEndTime = toServiceClock(end, zone)
  }

  const noPriority = form.priority === null
  const body: TodoBody = {
    title,
    description: form.description.trim(),
    tags: [...form.tags],
    tag: form.tags[0] ?? '',
    taskDate: inbox ? null : form.taskDate,
    plannedStartTime,
    plannedEndTime,
    weekDays: editing?.weekDays,
    progress: form.progress || 0,
    status: form.status,
    completedAt,
    priority: noPriority ? 2 : form.priority!,
    isImportant: noPriority ? false : form.isImportant,
    isRecurring: form.isRecurring,
    repeatDays: form.isRecurring ? [...form.repeatDays] : null,
    repeatType: form.isRecurring ? form.repeatType ?? 'weekly' : null,
    repeatEndDate: form.isRecurring && form.repeatEndDate ? form.repeatEndDate : null,
    noteColor: form.noteColor || 'yellow',
  }
  if (form.estimatedTime > 0) body.estimatedTime = form.estimatedTime
  if (body.weekDays === undefined) delete body.weekDays
  return body
}

/** The fields of `body` that differ from the edited todo (an edit sends only those). */
export function changedFields(body: TodoBody, todo: Todo): TodoBody {
  const changes: Record<string, unknown> = {}
  for (const [key, value] of Object.entries(body)) {
    const before = (todo as unknown as Record<string, unknown>)[key]
    const same = JSON.stringify(value ?? null) === JSON.stringify(before ?? null) || (value === '' && (before === null || before === undefined))
    if (!same) changes[key] = value
  }
  return changes as TodoBody
}
