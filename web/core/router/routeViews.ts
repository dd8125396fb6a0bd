import type { RouteComponent } from 'vue-router'

type ViewLoader = () => Promise<RouteComponent | { default: RouteComponent }>

// Route-level views sit at the top of their feature folder and are found by component name,
// so a feature lands its view without editing the route table.
const featureViews = import.meta.glob<{ default: RouteComponent }>([
  '@/features/*/*View.vue',
  '@/features/*/SettingsTest.vue',
])

const byName = new Map<string, ViewLoader>()
for (const [file, load] of Object.entries(featureViews)) {
  byName.set(file.slice(file.lastIndexOf('/') + 1, -'.vue'.length), load)
}

/**
 * Views the route table names whose features are not built yet: they show the pending page until
 * their file lands (a file always wins over this list). Any other name without a file is a fault.
 */
export const VIEWS_NOT_BUILT: ReadonlySet<string> = new Set<string>()

const pending: ViewLoader = () => import('./FeaturePendingView.vue')

/** The lazy loader of a view, or the pending page while its feature is not built. */
export function viewLoader(name: string): ViewLoader {
  const load = byName.get(name) ?? (VIEWS_NOT_BUILT.has(name) ? pending : undefined)
  // Thrown while the route table is built, so a misspelt name fails every test that loads it.
  if (!load) throw new Error(`No view file provides the route view "${name}", and it is not listed as not built yet`)
  return load
}
