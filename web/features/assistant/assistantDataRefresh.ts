// Stand-in until the entry assistant lands: pages register to reload after the assistant wrote data.
import { onBeforeUnmount } from 'vue'

type Reload = () => void
const listeners = new Set<Reload>()

export function notifyAssistantDataChanged(): void {
  for (const reload of [...listeners]) reload()
}

export function useAssistantDataRefresh(_userId: () => number | null | undefined, reload: Reload): void {
  listeners.add(reload)
  onBeforeUnmount(() => listeners.delete(reload))
}
