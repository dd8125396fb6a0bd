// What every planning view reads of the signed-in user: id, zone, tag library and tag colours.
import { computed } from 'vue'
import { useAuthStore } from '@/core/stores/auth'
import { getUserTimezone } from '@/core/time'
import { resolveTagColor } from '@/features/todos/tags/resolveTagColor'
import { tagsOf, type Todo } from '@/features/todos/todoTypes'

export function usePlanningUser() {
  const auth = useAuthStore()
  const userId = () => auth.user?.id ?? null
  const tagLibrary = computed(() => {
    const settings = auth.user?.settings
    const archived = new Set(settings?.archivedTags ?? [])
    return (settings?.customTags ?? []).filter((t): t is string => typeof t === 'string' && t !== '' && !archived.has(t))
  })
  const tagColor = (tag: string | null | undefined) => resolveTagColor(tag, auth.tagColors)
  /** A card's colour: its own, else its first tag's. */
  const todoColor = (todo: Todo) => todo.color || tagColor(tagsOf(todo)[0])
  return { auth, userId, zone: () => getUserTimezone(), tagLibrary, tagColor, todoColor }
}
