import { onScopeDispose, watch, type Ref } from 'vue'

/**
 * While a floating panel is open, a pointer press anywhere reaches `onPointerDown` (which decides
 * whether it was outside), resizes or scrolls move the panel, and keys pressed anywhere reach
 * `onKeydown`. A panel closed by a backdrop of its own passes no pointer handler. The listeners
 * also go when the owner is unmounted while open: a watcher does not run any more at that point.
 */
export function useFloatingPanelListeners(
  open: Ref<boolean>,
  onPointerDown: ((event: Event) => void) | null,
  reposition: () => void,
  onKeydown?: (event: KeyboardEvent) => void,
): void {
  function listen(on: boolean): void {
    const method = on ? 'addEventListener' : 'removeEventListener'
    if (onPointerDown) document[method]('pointerdown', onPointerDown, true)
    if (onKeydown && on) document.addEventListener('keydown', onKeydown)
    else if (onKeydown) document.removeEventListener('keydown', onKeydown)
    window[method]('resize', reposition)
    window[method]('scroll', reposition, true)
  }
  watch(open, listen, { immediate: open.value })
  onScopeDispose(() => listen(false))
}
