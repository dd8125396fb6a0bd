// Hosting the todo editor in a planning view: new todos through the sub-task drafts, edits as changed fields.
import '../todos/todoTexts'
import { ref, type Ref } from 'vue'
import { useI18n } from 'vue-i18n'
import { apiErrorText } from '@/core/api/apiError'
import { changedFields } from '@/features/todos/editor/todoEditorForm'
import { needsViewDate } from '@/features/todos/recurrence'
import { createTodoWithSubtasks } from '@/features/todos/subtaskDrafts'
import type { Todo, TodoBody } from '@/features/todos/todoTypes'
import type { TodosState } from '@/features/todos/useTodos'

/** What the shared editor wrapper binds: the todo page builds the same shape over its own submit. */
export interface PlanEditorState {
  show: Ref<boolean>
  editing: Ref<Todo | null>
  day: Ref<string | null>
  saving: Ref<boolean>
  failure: Ref<string | null>
  open: (todo: Todo | null, forDay?: string | null) => void
  close: () => void
  submit: (body: TodoBody) => Promise<void>
}

/** `failureText` is read when a write fails, so it follows the interface language. */
export function usePlanEditor(todos: TodosState, afterWrite: () => Promise<void> | void, failureText?: () => string): PlanEditorState & { afterBatch: () => Promise<void> } {
  const { t } = useI18n()
  const failed = failureText ?? (() => t('todo.failures.action'))
  const show = ref(false)
  const editing = ref<Todo | null>(null)
  const day = ref<string | null>(null)
  const saving = ref(false)
  const failure = ref<string | null>(null)

  function open(todo: Todo | null, forDay: string | null = null): void {
    editing.value = todo
    day.value = forDay
    failure.value = null
    show.value = true
  }

  async function submit(body: TodoBody): Promise<void> {
    if (saving.value) return
    saving.value = true
    failure.value = null
    try {
      const todo = editing.value
      if (todo) {
        const changes = changedFields(body, todo)
        if (needsViewDate(todo) && todo.viewDate) changes.viewDate = todo.viewDate
        if (Object.keys(changes).length) await todos.updateTodo(todo.id, changes, { silent: true })
      } else {
        await createTodoWithSubtasks(todos.createTodo, body)
      }
      show.value = false
      await afterWrite()
    } catch (e) {
      failure.value = apiErrorText(e, failed())
    } finally {
      saving.value = false
    }
  }

  return { show, editing, day, saving, failure, open, close: () => void (show.value = false), submit, afterBatch: async () => void (await afterWrite()) }
}
