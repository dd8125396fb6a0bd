// One numbering preference for every todo list of the app, kept in browser storage.
import { readonly, ref } from 'vue'

export const LIST_NUMBERS_KEY = 'todo_show_list_numbers'

function readStored(): boolean {
  try {
    return localStorage.getItem(LIST_NUMBERS_KEY) === 'true'
  } catch {
    return false
  }
}

const shown = ref(readStored())

export function useListNumbers() {
  function toggleListNumbers(): void {
    shown.value = !shown.value
    try {
      localStorage.setItem(LIST_NUMBERS_KEY, String(shown.value))
    } catch {
      // The choice still holds for this session.
    }
  }
  return { showListNumbers: readonly(shown), toggleListNumbers }
}
