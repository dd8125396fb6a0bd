// Creating a todo with the sub-task titles its editor registered; a retry creates only what is missing.
import { ApiFailure } from '@/core/api/apiError'
import { subtaskBody } from './todoTree'
import type { Todo, TodoBody } from './todoTypes'

/** One open editor's progress: the parent once created and the next title to create. */
export interface SubtaskDraftState {
  parent: Todo | null
  titles: string[]
  nextChild: number
  inFlight: Promise<Todo> | null
}

export function newSubtaskDraftState(): SubtaskDraftState {
  return { parent: null, titles: [], nextChild: 0, inFlight: null }
}

export type CreateTodo = (body: TodoBody) => Promise<Todo>

const registrations = new WeakMap<TodoBody, { titles: string[]; state: SubtaskDraftState }>()

export function registerSubtaskDraft(body: TodoBody, titles: readonly string[], state: SubtaskDraftState): void {
  registrations.set(body, { titles: titles.map((t) => t.trim()).filter(Boolean), state })
}

/** Whether an editor's creation stopped half-way (the parent exists, some sub-tasks do not). */
export function isPartiallyCreated(state: SubtaskDraftState): boolean {
  return state.parent !== null && state.nextChild < state.titles.length
}

async function createMissing(create: CreateTodo, body: TodoBody, titles: string[], state: SubtaskDraftState): Promise<Todo> {
  if (!state.parent) {
    const parent = await create(body)
    if (!parent || typeof parent.id !== 'number') throw new ApiFailure('Created task has no ID')
    state.parent = parent
    state.titles = titles
    state.nextChild = 0
  }
  const parent = state.parent
  while (state.nextChild < state.titles.length) {
    await create(subtaskBody(parent, state.titles[state.nextChild]!))
    state.nextChild++
  }
  return parent
}

export function createTodoWithSubtasks(create: CreateTodo, body: TodoBody): Promise<Todo> {
  const registration = registrations.get(body)
  if (!registration || (registration.titles.length === 0 && !registration.state.parent)) return create(body)
  const { titles, state } = registration
  if (state.inFlight) return state.inFlight
  const flight = createMissing(create, body, titles, state).finally(() => {
    state.inFlight = null
  })
  state.inFlight = flight
  return flight
}
