// New tags that a home-page save adds to the user's tag registry (`customTags`).
import type { UserSettings } from '@/core/session/user'
import type { PreviewRow } from './homePreview'

const rootOf = (path: string) => path.split('/')[0]!.trim()

/** Tags to add: each row's new tags and paths the registry lacks, with the root of a path whose root it lacks too. */
export function tagsToLearn(rows: readonly PreviewRow[], registry: readonly string[], customTags: readonly string[]): string[] {
  const added: string[] = []
  const add = (tag: string) => {
    if (tag && !customTags.includes(tag) && !added.includes(tag)) added.push(tag)
  }
  for (const row of rows) {
    for (const tag of [...row.newTags, ...row.hierarchicalTags.map((h) => h.full)]) {
      if (registry.includes(tag)) continue
      const root = rootOf(tag)
      const rootKnown = registry.some((entry) => entry === root || entry.startsWith(`${root}/`))
      if (root !== tag && !rootKnown) add(root)
      add(tag)
    }
  }
  return added
}

/** The settings a tag-list update sends: the list, with the older switches at their values or defaults. */
export function tagListSettings(settings: UserSettings | undefined, customTags: string[]): UserSettings {
  return {
    customTags,
    darkMode: settings?.darkMode ?? false,
    autoSave: settings?.autoSave ?? true,
    reminder: settings?.reminder ?? false,
    reminderInterval: settings?.reminderInterval ?? 60,
  }
}
