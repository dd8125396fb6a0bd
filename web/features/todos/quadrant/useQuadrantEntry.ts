// The quick entry under a quadrant cell. The box keeps its text until the todo exists.
import { reactive } from 'vue'
import { loggable, serviceMessage } from '@/core/api/apiError'
import { quadrantFields, QUADRANT_KEYS, type QuadrantKey } from '../quadrant'
import type { Todo, TodoBody } from '../todoTypes'

export const QUICK_CREATE_FAILED_TEXT = '创建失败，请重试'

export function useQuadrantEntry(createTodo: (body: TodoBody) => Promise<Todo>, day: () => string, created: () => void) {
  const text = reactive(Object.fromEntries(QUADRANT_KEYS.map((k) => [k, ''])) as Record<QuadrantKey, string>)
  const error = reactive(Object.fromEntries(QUADRANT_KEYS.map((k) => [k, ''])) as Record<QuadrantKey, string>)
  const busy = reactive(new Set<QuadrantKey>())

  async function submit(key: QuadrantKey): Promise<void> {
    const title = text[key].trim()
    if (!title || busy.has(key)) return
    busy.add(key)
    error[key] = ''
    try {
      await createTodo({ title, taskDate: day(), status: 'pending', progress: 0, ...quadrantFields(key) })
      text[key] = ''
      created()
    } catch (e) {
      console.error('创建任务失败:', loggable(e))
      error[key] = serviceMessage(e) ?? QUICK_CREATE_FAILED_TEXT
    } finally {
      busy.delete(key)
    }
  }

  return { text, error, busy, submit }
}
