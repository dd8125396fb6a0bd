// A user's tag library: the registry (`customTags`) without archived tags.
import type { User } from '@/core/session/user'

export function tagLibrary(user: Pick<User, 'settings'> | null | undefined): string[] {
  const archived = new Set(user?.settings?.archivedTags ?? [])
  return [...new Set(user?.settings?.customTags ?? [])].filter((tag) => typeof tag === 'string' && tag !== '' && !archived.has(tag))
}
