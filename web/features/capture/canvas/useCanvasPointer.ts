// Pointer handling of the canvas lane: drag to choose a span (15-minute snapping, edge scrolling), click
// a gap or empty time, and drag the chosen span as a whole. Escape cancels either drag.
import { onBeforeUnmount, ref, type Ref } from 'vue'
import { clickSpan, dragSpan, moveSpan, type Span } from './dayCanvasModel'

const DRAG_THRESHOLD_PX = 4
const EDGE_PX = 64
const CLICK_QUIET_MS = 500

export interface CanvasPointerOptions {
  scroller: Ref<HTMLElement | null>
  /** The minute under a client y coordinate. */
  minuteAt: (clientY: number) => number
  /** Whether a drag may start at the minute (false shows the refusal). */
  mayStart: (minute: number, onGap: boolean) => boolean
  onChoose: (span: Span, fromGap: Span | null) => void
  onMoved: (span: Span) => void
  enabled: () => boolean
}

type Press =
  | { kind: 'choose'; pointerId: number; y: number; minute: number; gap: Span | null; dragging: boolean }
  | { kind: 'move'; pointerId: number; y: number; minute: number; origin: Span; dragging: boolean }

export function useCanvasPointer(options: CanvasPointerOptions) {
  const preview = ref<Span | null>(null)
  let press: Press | null = null
  let lastY = 0
  let frame = 0
  let quietUntil = 0

  function edgeScroll(): void {
    frame = 0
    const el = options.scroller.value
    if (!press?.dragging || !el) return
    const box = el.getBoundingClientRect()
    const fromTop = lastY - box.top
    const fromBottom = box.bottom - lastY
    let step = 0
    if (fromTop < EDGE_PX) step = -Math.min(16, (EDGE_PX - fromTop) / 4)
    else if (fromBottom < EDGE_PX) step = Math.min(16, (EDGE_PX - fromBottom) / 4)
    if (step !== 0) {
      el.scrollTop += step
      follow(lastY)
    }
    frame = requestAnimationFrame(edgeScroll)
  }

  function follow(clientY: number): void {
    if (!press) return
    const minute = options.minuteAt(clientY)
    preview.value = press.kind === 'choose' ? dragSpan(press.minute, minute) : moveSpan(press.origin, minute - press.minute)
  }

  function onLaneDown(event: PointerEvent, gap: Span | null): void {
    if (!options.enabled() || event.button !== 0) return
    const minute = options.minuteAt(event.clientY)
    if (!options.mayStart(minute, gap !== null)) return
    press = { kind: 'choose', pointerId: event.pointerId, y: event.clientY, minute, gap, dragging: false }
    ;(event.currentTarget as Element | null)?.setPointerCapture?.(event.pointerId)
  }

  function onSelectionDown(event: PointerEvent, span: Span): void {
    if (event.button !== 0) return
    event.stopPropagation()
    press = { kind: 'move', pointerId: event.pointerId, y: event.clientY, minute: options.minuteAt(event.clientY), origin: span, dragging: false }
    ;(event.currentTarget as Element | null)?.setPointerCapture?.(event.pointerId)
  }

  function onMove(event: PointerEvent): void {
    if (!press || event.pointerId !== press.pointerId) return
    lastY = event.clientY
    if (!press.dragging && Math.abs(event.clientY - press.y) <= DRAG_THRESHOLD_PX) return
    press.dragging = true
    follow(event.clientY)
    if (!frame) frame = requestAnimationFrame(edgeScroll)
  }

  function onUp(event: PointerEvent): void {
    if (!press || event.pointerId !== press.pointerId) return
    const done = press
    const span = preview.value
    press = null
    preview.value = null
    if (done.dragging) quietUntil = performance.now() + CLICK_QUIET_MS
    if (done.kind === 'move') {
      if (span && (span.start !== done.origin.start || span.end !== done.origin.end)) options.onMoved(span)
      return
    }
    if (done.dragging && span) options.onChoose(span, null)
    else if (done.gap) options.onChoose(done.gap, done.gap)
    else options.onChoose(clickSpan(done.minute), null)
  }

  function cancel(): boolean {
    if (!press) return false
    press = null
    preview.value = null
    return true
  }

  /** Clicks right after a drag are the drag's own release, not a choice. */
  const clicksQuiet = () => performance.now() < quietUntil

  onBeforeUnmount(() => {
    if (frame) cancelAnimationFrame(frame)
  })

  return { preview, onLaneDown, onSelectionDown, onMove, onUp, cancel, clicksQuiet }
}
