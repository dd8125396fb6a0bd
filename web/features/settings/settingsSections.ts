// Which group of the settings page a deep link's `section` belongs to, and the block it names.

// Each group's name is its key's text under the settings page's `groups`.
export const SETTINGS_GROUPS = [
  { key: 'account' },
  { key: 'look' },
  { key: 'habit' },
  { key: 'ai' },
  { key: 'connect' },
  { key: 'about' },
] as const

export type SettingsGroup = (typeof SETTINGS_GROUPS)[number]['key']

export const settingsSectionGroups: Readonly<Record<string, SettingsGroup>> = Object.freeze({
  profile: 'account', security: 'account',
  personalization: 'look',
  reminder: 'habit',
  ai: 'ai',
  wechat: 'connect', api: 'connect',
  about: 'about', feedback: 'about',
})

export function groupElementId(group: SettingsGroup): string {
  return `stg-g-${group}`
}

/** The section a deep link asks for: `section`, else `tab`; only a single text value counts. */
export function linkedSection(query: Record<string, unknown>): string | null {
  for (const key of ['section', 'tab']) {
    const value = query[key]
    if (typeof value === 'string' && value) return value
  }
  return null
}

export function groupOfSection(section: string): SettingsGroup | null {
  return Object.hasOwn(settingsSectionGroups, section) ? settingsSectionGroups[section]! : null
}

/**
 * The block to scroll to after its group. Looked up by id, never through a selector built from
 * the address, so a crafted `section` cannot throw; profile stays at the top of its group.
 */
export function sectionBlock(section: string, root: Pick<Document, 'getElementById'> = document): HTMLElement | null {
  if (section === 'profile') return null
  return root.getElementById(`stg-${section}`)
}
