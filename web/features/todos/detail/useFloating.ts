// Shared behaviour of the panel's menus and popovers: placed on the page body next to the button, closing on
// Esc (focus back to the button), a pointer down outside, and window resize.
import { nextTick, onBeforeUnmount, ref, type Ref } from 'vue'
import { placeFloating, type Placement, type PlacementRules } from './floatingPlacement'

export function useFloating(rules: () => PlacementRules, alignEnd: () => boolean) {
  const open = ref(false)
  const button: Ref<HTMLElement | null> = ref(null)
  const body: Ref<HTMLElement | null> = ref(null)
  const place = ref<Placement | null>(null)

  function position(): void {
    if (!button.value) return
    place.value = placeFloating(button.value.getBoundingClientRect(), rules(), { width: window.innerWidth, height: window.innerHeight }, alignEnd())
  }

  function onPointer(event: PointerEvent): void {
    const target = event.target as Node
    if (!body.value?.contains(target) && !button.value?.contains(target)) close()
  }

  function onKey(event: KeyboardEvent): void {
    if (event.key !== 'Escape') return
    event.stopPropagation()
    close()
    button.value?.focus()
  }

  async function show(): Promise<void> {
    open.value = true
    position()
    document.addEventListener('pointerdown', onPointer, true)
    window.addEventListener('resize', close)
    await nextTick()
    body.value?.querySelector<HTMLElement>('button:not([disabled]), a[href], input')?.focus()
  }

  const closed: Array<() => void> = []
  function close(): void {
    if (!open.value) return
    open.value = false
    document.removeEventListener('pointerdown', onPointer, true)
    window.removeEventListener('resize', close)
    closed.forEach((listener) => listener())
  }

  onBeforeUnmount(close)
  return { open, button, body, place, show, close, toggle: () => (open.value ? close() : void show()), onKey, onClosed: (l: () => void) => closed.push(l) }
}
