// Views other parts of the todo pages provide. Each is found by its file name anywhere under the features,
// so the page mounts it as soon as it exists and shows a quiet placeholder until then.
import { defineAsyncComponent, type Component } from 'vue'
import PendingPanel from './PendingPanel.vue'

const found = import.meta.glob([
  '@/features/**/TodoKanban.vue',
  '@/features/**/TodoQuadrant.vue',
  '@/features/**/GlobalSearch.vue',
  '@/features/**/TodoExportDialog.vue',
  '@/features/**/BatchTodoModal.vue',
  '@/features/**/InboxPanel.vue',
  '@/features/**/WeekBoardPanel.vue',
  '@/features/**/TodoCalendarPanel.vue',
  '@/features/**/TimeBlockSchedulePanel.vue',
  '@/features/**/CompletedTasksPanel.vue',
  '@/features/**/TaskHistoryPanel.vue',
])

export type OptionalView =
  | 'TodoKanban' | 'TodoQuadrant' | 'GlobalSearch' | 'TodoExportDialog' | 'BatchTodoModal'
  | 'InboxPanel' | 'WeekBoardPanel' | 'TodoCalendarPanel' | 'TimeBlockSchedulePanel' | 'CompletedTasksPanel' | 'TaskHistoryPanel'

const byName = new Map<string, () => Promise<unknown>>()
for (const [file, load] of Object.entries(found)) byName.set(file.slice(file.lastIndexOf('/') + 1, -'.vue'.length), load)

export function hasOptionalView(name: OptionalView): boolean {
  return byName.has(name)
}

export function optionalView(name: OptionalView): Component {
  const load = byName.get(name)
  return load ? defineAsyncComponent(load as () => Promise<Component>) : PendingPanel
}
