import { onScopeDispose, watch, type Ref } from 'vue'

/**
 * While a floating panel is open, a pointer press anywhere reaches `onPointerDown` (which decides
 * whether it was outside) and resizes or scrolls move the panel. The listeners also go when the
 * owner is unmounted while open: a watcher does not run any more at that point.
 */
export function useFloatingPanelListeners(
  open: Ref<boolean>,
  onPointerDown: (event: Event) => void,
  reposition: () => void,
): void {
  function listen(on: boolean): void {
    const method = on ? 'addEventListener' : 'removeEventListener'
    document[method]('pointerdown', onPointerDown, true)
    window[method]('resize', reposition)
    window[method]('scroll', reposition, true)
  }
  watch(open, listen)
  onScopeDispose(() => listen(false))
}
