// The batch entry's steps: input, review of the drafts, creation one after another, the results.
import { computed, ref, shallowRef } from 'vue'
import { apiErrorText, loggable, serviceMessage } from '@/core/api/apiError'
import { assistantApi } from '@/core/api/services/assistantApi'
import { defaultPlannedTimes, toServiceClock, userToday } from '../serviceClock'
import type { Todo, TodoBody } from '../todoTypes'
import {
  AI_FAILED_TEXT,
  AI_INPUT_TOO_LONG_TEXT,
  aiRequestText,
  applyToAll,
  batchTodoBody,
  draftProblem,
  draftsFromAssistant,
  draftsFromLines,
  type BatchDraft,
  type BatchLocation,
  type CommonSettings,
  type DraftContext,
} from './batchDrafts'
import { parseBatchLines } from './batchLines'

export type BatchStep = 'input' | 'review' | 'done'

export interface BatchEntryOptions {
  defaultDate: () => string | undefined
  defaultStatus: () => string | undefined
  defaultLocation: () => BatchLocation
  /** The user's tags the assistant's suggestions are checked against. */
  library: () => readonly string[]
  createTodo: (body: TodoBody) => Promise<Todo>
  parse?: (text: string) => ReturnType<typeof assistantApi.parse>
}

export const CREATE_FAILED_TEXT = '创建失败，请稍后重试'

export function useBatchEntry(options: BatchEntryOptions) {
  const step = ref<BatchStep>('input')
  const text = ref('')
  const drafts = ref<BatchDraft<Todo>[]>([])
  const warning = ref('')
  const error = ref('')
  const aiBusy = ref(false)
  const creating = ref(false)
  const progress = shallowRef({ done: 0, all: 0 })

  const context = (): DraftContext => ({
    location: options.defaultLocation(),
    defaultDate: options.defaultDate() ?? '',
    today: userToday(),
    defaultTimes: (day) => defaultPlannedTimes(day),
  })

  const pendingCount = computed(() => drafts.value.filter((d) => d.status !== 'success').length)
  const succeeded = computed(() => drafts.value.filter((d) => d.status === 'success'))
  const failed = computed(() => drafts.value.filter((d) => d.status === 'error'))
  const hasWork = computed(() => text.value.trim() !== '' || drafts.value.length > 0)

  function reset(): void {
    step.value = 'input'
    text.value = ''
    drafts.value = []
    warning.value = ''
    error.value = ''
    progress.value = { done: 0, all: 0 }
  }

  function previewByLines(): void {
    const result = parseBatchLines(text.value)
    error.value = result.error
    warning.value = result.warning
    if (result.error) return
    drafts.value = draftsFromLines<Todo>(result.titles, context())
    step.value = 'review'
  }

  async function previewByAi(): Promise<void> {
    if (aiBusy.value) return
    const request = aiRequestText(text.value)
    if (request === null) {
      error.value = AI_INPUT_TOO_LONG_TEXT
      return
    }
    aiBusy.value = true
    error.value = ''
    warning.value = ''
    try {
      const answer = await (options.parse ?? assistantApi.parse)(request)
      const result = draftsFromAssistant<Todo>(answer, options.library(), context())
      if (result.error) {
        error.value = result.error
        return
      }
      warning.value = result.warning
      drafts.value = result.drafts
      step.value = 'review'
    } catch (e) {
      console.error('AI 整理待办失败:', loggable(e))
      error.value = serviceMessage(e) ?? AI_FAILED_TEXT
    } finally {
      aiBusy.value = false
    }
  }

  function applyCommon(settings: CommonSettings): void {
    applyToAll(drafts.value, settings, context())
  }

  function removeDraft(clientId: string): void {
    drafts.value = drafts.value.filter((d) => d.clientId !== clientId)
    if (drafts.value.length === 0) step.value = 'input'
  }

  /** An edit clears a failed draft's message. */
  function touchDraft(draft: BatchDraft<Todo>): void {
    if (draft.status === 'error') {
      draft.status = 'pending'
      draft.errorMessage = ''
    }
  }

  async function createOne(draft: BatchDraft<Todo>): Promise<void> {
    const problem = draftProblem(draft)
    if (problem) {
      draft.status = 'error'
      draft.errorMessage = problem
      return
    }
    draft.status = 'creating'
    draft.errorMessage = ''
    try {
      draft.createdTodo = await options.createTodo(batchTodoBody(draft, options.defaultStatus(), (wall) => toServiceClock(wall)))
      draft.status = 'success'
    } catch (e) {
      draft.status = 'error'
      draft.errorMessage = apiErrorText(e, CREATE_FAILED_TEXT)
    }
  }

  /** Creates every draft not yet created; returns the todos created by this run. */
  async function createAll(): Promise<Todo[]> {
    if (creating.value) return []
    const queue = drafts.value.filter((d) => d.status !== 'success')
    if (queue.length === 0) return []
    creating.value = true
    progress.value = { done: 0, all: queue.length }
    const created: Todo[] = []
    try {
      for (const draft of queue) {
        await createOne(draft)
        if (draft.status === 'success' && draft.createdTodo) created.push(draft.createdTodo)
        progress.value = { done: progress.value.done + 1, all: queue.length }
      }
    } finally {
      creating.value = false
    }
    step.value = 'done'
    return created
  }

  return {
    step,
    text,
    drafts,
    warning,
    error,
    aiBusy,
    creating,
    progress,
    pendingCount,
    succeeded,
    failed,
    hasWork,
    reset,
    previewByLines,
    previewByAi,
    applyCommon,
    removeDraft,
    touchDraft,
    createAll,
  }
}
