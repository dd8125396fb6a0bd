// The entry assistant's switch (kept per browser, on unless switched off) and its panel's
// conversation, which lives only as long as the page.
import { defineStore } from 'pinia'
import { ref, watch } from 'vue'

export const ASSISTANT_ENABLED_KEY = 'assistant_enabled'

export interface AssistantCard {
  type: string
  title: string
  fields: Array<{ label: string; value: string }>
  payload: Record<string, unknown>
  ambiguous: boolean
  tagChips: Array<{ name: string; isNew: boolean }>
  selectedTags: string[]
  status: 'pending' | 'confirmed' | 'cancelled'
  confirming: boolean
}

export type AssistantMessage = { id: number; role: 'user' | 'assistant' } & (
  | { kind: 'text'; text: string; retryText?: string }
  | { kind: 'examples' }
  | { kind: 'cards'; cards: AssistantCard[]; batchConfirming: boolean }
)

function readEnabled(): boolean {
  try {
    return localStorage.getItem(ASSISTANT_ENABLED_KEY) !== 'false'
  } catch {
    return true
  }
}

export const useAssistantStore = defineStore('assistant', () => {
  const enabled = ref(readEnabled())
  const isOpen = ref(false)
  const messages = ref<AssistantMessage[]>([])

  watch(
    enabled,
    (on) => {
      try {
        localStorage.setItem(ASSISTANT_ENABLED_KEY, on ? 'true' : 'false')
      } catch {
        // the switch then lasts for this page only
      }
      if (!on) isOpen.value = false
    },
    { flush: 'sync' },
  )

  return { enabled, isOpen, messages }
})
