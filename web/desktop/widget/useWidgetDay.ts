// The widget's state: the day's records and open todos, loaded only while signed in. A sign-in or sign-out
// in another window (the token changes, or the storage is cleared) reloads the page.
import { computed, onMounted, onUnmounted, ref, shallowRef } from 'vue'
import { AUTH_TOKEN } from '@/core/session/sessionKeys'
import { getToken } from '@/core/session/tokenStorage'
import { pendingTodos, todayRecords, widgetDay, type WidgetTodo } from './widgetData'
import type { WidgetRecord } from './widgetSummary'

export function useWidgetDay(win: Window = window) {
  const token = ref(getToken(AUTH_TOKEN) ?? '')
  const signedIn = computed(() => token.value !== '')
  const loading = ref(false)
  const day = ref(widgetDay())
  const records = shallowRef<WidgetRecord[]>([])
  const todos = shallowRef<WidgetTodo[]>([])

  async function load(): Promise<void> {
    if (!signedIn.value) return
    loading.value = true
    day.value = widgetDay()
    const [readRecords, readTodos] = await Promise.all([todayRecords(day.value), pendingTodos(day.value)])
    if (readRecords) records.value = readRecords
    if (readTodos) todos.value = readTodos
    loading.value = false
  }

  function onStorage(event: StorageEvent): void {
    if (event.key !== AUTH_TOKEN && event.key !== null) return
    token.value = getToken(AUTH_TOKEN) ?? ''
    records.value = []
    todos.value = []
    win.location.reload()
  }
  const onFocus = () => void load()

  onMounted(() => {
    win.addEventListener('storage', onStorage)
    win.addEventListener('focus', onFocus)
    void load()
  })
  onUnmounted(() => {
    win.removeEventListener('storage', onStorage)
    win.removeEventListener('focus', onFocus)
  })

  return { signedIn, loading, day, records, todos, load }
}
