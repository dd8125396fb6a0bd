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

const pending: ViewLoader = () => import('./FeaturePendingView.vue')

/** The lazy loader of a view, or the pending page while its feature is not built. */
export function viewLoader(name: string): ViewLoader {
  return byName.get(name) ?? pending
}
