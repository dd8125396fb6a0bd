// Reading the open `settings` container defensively: another client or an older version may
// have stored a key in a shape this one does not expect.
import type { UserSettings } from './user'

/** The user's tag registry; anything but a list counts as none, and entries that are not tags are dropped. */
export function customTagsOf(settings: UserSettings | null | undefined): string[] {
  const tags: unknown = settings?.customTags
  return Array.isArray(tags) ? tags.filter((tag): tag is string => typeof tag === 'string' && tag !== '') : []
}
