// Opening a tab: refuse what the viewer may not see, show the tab at once, then load its data by
// the tab's rule. "once" loads until it has loaded; "while-empty" until its data is there.

export type LoadRule =
  | { when: 'every'; load: () => Promise<unknown> }
  | { when: 'once'; load: () => Promise<unknown> }
  | { when: 'while-empty'; load: () => Promise<unknown>; isEmpty: () => boolean }

export interface TabOpenerOptions {
  isAllowed: (id: string) => boolean
  setCurrent: (id: string) => void
  refuse: (id: string) => void
  rules: Readonly<Record<string, LoadRule>>
  /** The loaded flags, shared with the panels that clear them to force a reload. */
  loaded: Record<string, boolean>
}

export function createTabOpener(options: TabOpenerOptions) {
  return async function openTab(id: string): Promise<void> {
    if (!options.isAllowed(id)) {
      options.setCurrent('overview')
      options.refuse(id)
      return
    }
    options.setCurrent(id)
    const rule = options.rules[id]
    if (!rule) return
    if (rule.when === 'once' && options.loaded[id]) return
    if (rule.when === 'while-empty' && !rule.isEmpty()) return
    await rule.load()
    if (rule.when === 'once') options.loaded[id] = true
  }
}
