// While the home page's assistant card is on screen, the floating button steps aside.
import { ref } from 'vue'

export const homeAssistantCardVisible = ref(false)

export function watchHomeAssistantCard(element: Element): () => void {
  if (typeof IntersectionObserver === 'undefined') return () => {}
  const observer = new IntersectionObserver(
    (entries) => {
      const last = entries[entries.length - 1]
      if (last) homeAssistantCardVisible.value = last.isIntersecting
    },
    { threshold: 0 },
  )
  observer.observe(element)
  return () => {
    observer.disconnect()
    homeAssistantCardVisible.value = false
  }
}
