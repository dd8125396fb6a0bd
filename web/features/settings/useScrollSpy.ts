// Which settings group is current while scrolling: the topmost of those crossing the band
// between 15 % and 30 % of the viewport's height.
import { onBeforeUnmount, onMounted, ref } from 'vue'

export function useScrollSpy(ids: readonly string[]) {
  const active = ref(ids[0] ?? '')
  const crossing = new Set<string>()
  let observer: IntersectionObserver | undefined

  onMounted(() => {
    if (typeof IntersectionObserver !== 'function') return
    observer = new IntersectionObserver((entries) => {
      for (const entry of entries) {
        if (entry.isIntersecting) crossing.add(entry.target.id)
        else crossing.delete(entry.target.id)
      }
      const topmost = ids.find((id) => crossing.has(id))
      if (topmost) active.value = topmost
    }, { rootMargin: '-15% 0px -70% 0px', threshold: 0 })
    for (const id of ids) {
      const element = document.getElementById(id)
      if (element) observer.observe(element)
    }
  })
  onBeforeUnmount(() => observer?.disconnect())
  return { active }
}
