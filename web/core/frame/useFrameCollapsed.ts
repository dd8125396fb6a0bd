// The root follows the frame's collapsed sidebar (its class), which the frame alone reads and writes.
import { onBeforeUnmount, onMounted, ref } from 'vue'
import { readSidebarCollapsed } from './sidebarCollapsed'

export const FRAME_SELECTOR = '[data-app-shell]'

export function frameCollapsed(root: ParentNode): boolean {
  const frame = root.querySelector(FRAME_SELECTOR)
  return frame ? frame.classList.contains('is-collapsed') : readSidebarCollapsed()
}

/** True while the frame's sidebar is collapsed; the frame loads late, so the whole page is watched. */
export function useFrameCollapsed() {
  const collapsed = ref(true)
  let observer: MutationObserver | undefined
  onMounted(() => {
    const read = () => (collapsed.value = frameCollapsed(document))
    read()
    if (typeof MutationObserver === 'undefined') return
    observer = new MutationObserver(read)
    observer.observe(document.body, { subtree: true, childList: true, attributes: true, attributeFilter: ['class'] })
  })
  onBeforeUnmount(() => observer?.disconnect())
  return collapsed
}
