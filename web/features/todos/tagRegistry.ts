// The one write of the user's tag registry (`customTags`). It re-reads the account first, so that tags
// another window or device added in the meantime are kept.
import { customTagsOf } from '@/core/session/userSettings'
import { useAuthStore } from '@/core/stores/auth'
import { tagListSettings } from '@/features/capture/home/homeNewTags'

/** Each tag's missing ancestor paths, then the tag itself, in order, without what `existing` holds. */
export function registryAdditions(tags: readonly string[], existing: readonly string[]): string[] {
  const added: string[] = []
  for (const tag of tags) {
    const levels = tag.split('/').map((l) => l.trim()).filter(Boolean)
    for (let depth = 1; depth <= levels.length; depth++) {
      const path = levels.slice(0, depth).join('/')
      if (!existing.includes(path) && !added.includes(path)) added.push(path)
    }
  }
  return added
}

/** The account could not be read, so nothing was written. */
export class RegistryUnavailable extends Error {
  constructor() {
    super('标签库暂未加载成功，请稍后重试。已选标签会保留。')
    this.name = 'RegistryUnavailable'
  }
}

/**
 * Adds the tags and their missing ancestors to the registry; returns what was added (none: no write).
 * Throws `RegistryUnavailable` when the account cannot be read first.
 */
export async function addTagsToRegistry(tags: readonly string[]): Promise<string[]> {
  const wanted = tags.map((t) => t.trim()).filter(Boolean)
  if (wanted.length === 0) return []
  let read = false
  let added: string[] = []
  try {
    const written = await useAuthStore().updateSettings((current) => {
      read = true
      const customTags = customTagsOf(current)
      added = registryAdditions(wanted, customTags)
      return added.length === 0 ? null : tagListSettings(current, [...customTags, ...added])
    })
    if (!written) throw new RegistryUnavailable()
  } catch (e) {
    throw read ? e : new RegistryUnavailable()
  }
  return added
}
