// Whether the main workspaces sit at the left of the content area or in its centre, applied as
// `data-workspace-alignment` on the document element.
import { readonly, ref } from 'vue'
import { localStore } from '@/core/storage/safeStorage'

export const WORKSPACE_ALIGNMENT_KEY = 'brevana-workspace-alignment'

export type WorkspaceAlignment = 'left' | 'center'

const alignment = ref<WorkspaceAlignment>('left')
let initialised = false

function apply(value: WorkspaceAlignment): void {
  if (typeof document !== 'undefined') document.documentElement.setAttribute('data-workspace-alignment', value)
}

function init(): void {
  if (initialised) return
  initialised = true
  alignment.value = localStore.get(WORKSPACE_ALIGNMENT_KEY) === 'center' ? 'center' : 'left'
  apply(alignment.value)
}

export function applyAlignment(value: unknown): { applied: boolean; persisted: boolean } {
  init()
  if (value !== 'left' && value !== 'center') return { applied: false, persisted: false }
  const persisted = localStore.set(WORKSPACE_ALIGNMENT_KEY, value)
  alignment.value = value
  apply(value)
  return { applied: true, persisted }
}

export function useWorkspaceAlignment() {
  init()
  return { alignment: readonly(alignment), applyAlignment }
}

export function resetWorkspaceAlignmentForTests(): void {
  initialised = false
  alignment.value = 'left'
}
