// Views other parts of the todo pages provide. Each is found by its file name anywhere under the features,
// so the page mounts it as soon as it exists and shows a quiet placeholder until then.
//
// What the todo page passes (see TodoView.vue):
// - TodoKanban, TodoQuadrant: props `todos` (the day's tree), `todosState` (the page's useTodoDay state, for
//   writes), `viewDate`, `isToday`, `showCancelled`, `linkedCounts`, `scheduleBlocks`; events `open` (todo),
//   `action` (row action, todo), `priority` (todo, quadrant or null), `postpone` (todo, day or null),
//   `reload` (after a write), `create-here`, `toggle-cancelled`.
// - GlobalSearch: prop `open`, event `close`. TodoExportDialog: prop `show`, event `close`.
// - BatchTodoModal: props `show`, `defaultDate`, `defaultStatus`, `defaultLocation`, `userTags`; events
//   `close`, `completed`, `edit`. TagSuggestions: props `text`, `selectedTags`, `showSelection`; `select`, `remove`.
// - Planning tabs (InboxPanel … TaskHistoryPanel): prop `initialDate`; events `summary-change`, `tasks-changed`,
//   `batch-add`, `date-change`, `changed`, `edit-task`, `open-date`, `todo-deleted`.
import { defineAsyncComponent, type Component } from 'vue'
import PendingPanel from './PendingPanel.vue'

const found = import.meta.glob([
  '@/features/**/TodoKanban.vue',
  '@/features/**/TodoQuadrant.vue',
  '@/features/**/GlobalSearch.vue',
  '@/features/**/TodoExportDialog.vue',
  '@/features/**/BatchTodoModal.vue',
  '@/features/**/TagSuggestions.vue',
  '@/features/**/InboxPanel.vue',
  '@/features/**/WeekBoardPanel.vue',
  '@/features/**/TodoCalendarPanel.vue',
  '@/features/**/TimeBlockSchedulePanel.vue',
  '@/features/**/CompletedTasksPanel.vue',
  '@/features/**/TaskHistoryPanel.vue',
])

export type OptionalView =
  | 'TodoKanban' | 'TodoQuadrant' | 'GlobalSearch' | 'TodoExportDialog' | 'BatchTodoModal' | 'TagSuggestions'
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
