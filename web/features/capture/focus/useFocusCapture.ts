// One line names what to do now; focus starts on a matching open todo or on a new one made for it.
// A todo made here is taken back when the session cannot start or the account changed meanwhile.
import { ref } from 'vue'
import { apiErrorText, httpStatus } from '@/core/api/apiError'
import { reportFeatureFirstUse } from '@/core/activity/pageEvents'
import { useAuthStore } from '@/core/stores/auth'
import { notifyAssistantDataChanged } from '@/features/assistant/assistantDataRefresh'
import { dispatchFocusCapture } from '@/features/focus/capture/focusCaptureHandler'
import { matchOpenTodos, shortTaskLabel, splitHashTags } from '@/features/focus/capture/focusCaptureText'
import { unlockAudio } from '@/features/focus/sounds/audioUnlock'
import { abandonFocusTodo } from '@/features/focus/timer/abandonFocusTodo'
import { useFocusStore } from '@/features/focus/timer/focus.store'
import type { FocusTarget } from '@/features/focus/timer/focusTypes'
import { todoFocusApi } from '@/features/focus/timer/todoFocusApi'
import type { Todo } from '@/features/todos/todoTypes'

export const FOCUS_TEXT_MAX = 1600
const TITLE_MAX = 500
const TAGS_MAX = 10
const TAG_MAX = 100
const OPEN = new Set(['pending', 'in-progress'])

export interface FocusCaptureEvents {
  todoCreated: (todo: Todo) => void
  todoRemoved: (id: number) => void
  focusStarted: () => void
}

export function useFocusCapture(events: FocusCaptureEvents) {
  const auth = useAuthStore()
  const focus = useFocusStore()
  const text = ref('')
  const matches = ref<Todo[]>([])
  const message = ref('')
  const busy = ref(false)
  let pending: { title: string; tags: string[] } | null = null

  const accountNow = () => auth.user?.id ?? null

  function begin(target: FocusTarget, accountId: number | null): boolean {
    if (!dispatchFocusCapture(target, accountId)) return false
    reportFeatureFirstUse('focus')
    text.value = ''
    matches.value = []
    pending = null
    events.focusStarted()
    return true
  }

  async function start(): Promise<void> {
    if (busy.value) return
    // The gesture that may lead to an alert sound is this one.
    unlockAudio()
    message.value = ''
    if (focus.isRunning || focus.pendingRestore) {
      message.value = '已有专注或待恢复的专注，请先结束或处理它。'
      focus.openModal()
      return
    }
    const { title, tags } = splitHashTags(text.value)
    if (title === '') {
      message.value = '请写下一件要做的事'
      return
    }
    if ([...title].length > TITLE_MAX || tags.length > TAGS_MAX || tags.some((t) => [...t].length > TAG_MAX)) {
      message.value = '标题最多 500 字，标签最多 10 个'
      return
    }
    busy.value = true
    try {
      let found: Todo[]
      try {
        found = matchOpenTodos(await todoFocusApi.search(shortTaskLabel(title)), title)
      } catch {
        message.value = '待办查询失败，未新建。请稍后重试。'
        return
      }
      if (found.length > 0) {
        pending = { title, tags }
        matches.value = found
        return
      }
      await create(title, tags)
    } finally {
      busy.value = false
    }
  }

  async function choose(todo: Todo): Promise<void> {
    if (busy.value) return
    unlockAudio()
    busy.value = true
    const accountId = accountNow()
    try {
      const fresh = await todoFocusApi.get(todo.id)
      if (!OPEN.has(fresh.status ?? 'pending')) {
        message.value = '该待办已完成或取消，请重新选择。'
        return
      }
      if (accountNow() !== accountId) {
        message.value = '账号或页面已切换，未开始专注。'
        return
      }
      const target: FocusTarget = { id: fresh.id, title: fresh.title, tags: fresh.tags ?? [], source: 'todo' }
      if (!begin(target, accountId)) message.value = '专注未能开始。'
    } catch (error) {
      message.value = apiErrorText(error, '读取待办失败')
    } finally {
      busy.value = false
    }
  }

  async function createAnyway(): Promise<void> {
    if (busy.value || !pending) return
    unlockAudio()
    busy.value = true
    try {
      await create(pending.title, pending.tags)
    } finally {
      busy.value = false
    }
  }

  function cancelMatches(): void {
    matches.value = []
    pending = null
  }

  async function create(title: string, tags: string[]): Promise<void> {
    const accountId = accountNow()
    let made
    try {
      made = await todoFocusApi.create(title, tags)
    } catch (error) {
      const status = httpStatus(error)
      // A refusal the service explained is certain; anything else may have created the todo.
      message.value = status !== undefined && status >= 400 && status < 500
        ? apiErrorText(error, '创建结果未确认，未自动重试。请先检查今天的待办，避免重复。')
        : '创建结果未确认，未自动重试。请先检查今天的待办，避免重复。'
      return
    }
    matches.value = []
    notifyAssistantDataChanged(accountId)
    events.todoCreated(made.todo)
    const target: FocusTarget = {
      id: made.todo.id, title: made.todo.title, tags: made.todo.tags ?? tags, source: 'todo',
      homeFocusCapture: { cleanupTicket: made.cleanupTicket, accountId: accountId ?? -1, createdAtMs: Date.now() },
    }
    const switched = accountNow() !== accountId
    if (!switched && begin(target, accountId)) return
    const taken = await abandonFocusTodo(target, 0, 0, accountId).catch(() => ({ deleted: false }))
    if (taken.deleted) events.todoRemoved(made.todo.id)
    message.value = switched ? '账号或页面已切换，未开始专注。' : '专注未能开始；若无法确认可安全清理，已保留待办。'
  }

  return { text, matches, message, busy, start, choose, createAnyway, cancelMatches }
}
