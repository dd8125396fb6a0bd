// Suggestions for a text box: samples loaded 250 ms after the text settles, dropped when todos,
// records or the account change.
import { computed, onBeforeUnmount, shallowRef, watch, type Ref } from 'vue'
import { storeToRefs } from 'pinia'
import { TAGS_HISTORY_CHANGED_EVENT } from '@/core/api/apiEvents'
import { apiEnvironment } from '@/core/api/apiEnvironment'
import { useAuthStore } from '@/core/stores/auth'
import { onTodosChanged } from '../todoChanges'
import { tagLibrary } from './tagLibrary'
import { createTagMemoryStore } from './tagMemoryStore'
import { fallbackTags, suggestTags, type TagMemorySample, type TagSuggestion } from './tagSuggestionEngine'

export const SUGGESTION_DEBOUNCE_MS = 250

// One sample store for the whole app.
const memory = createTagMemoryStore({ apiBase: () => apiEnvironment.getCurrentApiUrl() })

export function useTagSuggestions(text: Ref<string>, selected: Ref<readonly string[]>, fallback: Ref<readonly string[]>) {
  const auth = useAuthStore()
  const { user, token } = storeToRefs(auth)
  const samples = shallowRef<TagMemorySample[]>([])
  const library = computed(() => tagLibrary(user.value))
  let timer: ReturnType<typeof setTimeout> | undefined
  let ticket = 0

  function schedule(): void {
    clearTimeout(timer)
    const current = text.value.trim()
    if (current.length < 2) return
    timer = setTimeout(async () => {
      const mine = ++ticket
      const list = await memory.samplesFor({ userId: user.value?.id, token: token.value })
      if (mine === ticket) samples.value = list
    }, SUGGESTION_DEBOUNCE_MS)
  }

  function reload(): void {
    memory.clear()
    samples.value = []
    schedule()
  }

  watch(text, schedule, { immediate: true })
  watch(() => [user.value?.id, token.value], reload)
  const stopListening = onTodosChanged(reload)
  window.addEventListener(TAGS_HISTORY_CHANGED_EVENT, reload)
  onBeforeUnmount(() => {
    clearTimeout(timer)
    ticket++
    stopListening()
    window.removeEventListener(TAGS_HISTORY_CHANGED_EVENT, reload)
  })

  const suggestions = computed<TagSuggestion[]>(() => suggestTags(text.value, library.value, samples.value, selected.value))
  const fallbacks = computed(() =>
    suggestions.value.length > 0 ? [] : fallbackTags(text.value, fallback.value, library.value, selected.value),
  )
  const inLibrary = (tag: string) => library.value.includes(tag)
  return { suggestions, fallbacks, library, inLibrary }
}
