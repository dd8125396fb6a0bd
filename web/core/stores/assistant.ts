// The entry assistant's switch (kept per browser, on unless switched off) and its panel's
// conversation, which lives only as long as the page and the signed-in account.
import { defineStore } from 'pinia'
import { ref, watch } from 'vue'
import { localStore } from '@/core/storage/safeStorage'
import { onAccountChange } from './accountChange'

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


export const useAssistantStore = defineStore('assistant', () => {
  const enabled = ref(localStore.get(ASSISTANT_ENABLED_KEY) !== 'false')
  const isOpen = ref(false)
  const messages = ref<AssistantMessage[]>([])

  // The conversation is the signed-in account's; the next account starts with none.
  onAccountChange(() => {
    messages.value = []
    isOpen.value = false
  })

  watch(
    enabled,
    (on) => {
      // Refused by the browser, the switch lasts for this page only.
      localStore.set(ASSISTANT_ENABLED_KEY, on ? 'true' : 'false')
      if (!on) isOpen.value = false
    },
    { flush: 'sync' },
  )

  return { enabled, isOpen, messages }
})
