// The page's side of a canvas span: the quick input's draft kept while the popover holds the input, the
// range written into it, and what a cancel, a dismissal or a save does to the text.
import { ref, watch, type Ref } from 'vue'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { entryRefusal, leadingRange, rangePrefix, restoresOnDismiss, type CanvasDraft } from './canvasEntry'
import { DAY_MINUTES, type Span } from './dayCanvasModel'

export interface CanvasEntryEditor {
  applyCanvasTime(start: string, end: string): void
  canvasDraft(): CanvasDraft
  restoreCanvasDraft(draft: CanvasDraft): void
  focusEditor(): void
}

const minuteOf = (clock: string) => Number(clock.slice(0, 2)) * 60 + Number(clock.slice(3, 5))

export function useCanvasEntry(options: { text: Ref<string>; editor: () => CanvasEntryEditor | null; aiPreviewOpen: () => boolean }) {
  const range = ref<Span | null>(null)
  let draft: CanvasDraft | null = null

  function write(span: Span): void {
    const [start, end] = rangePrefix(span).trim().split('-') as [string, string]
    options.editor()?.applyCanvasTime(start, end)
  }

  function open(span: Span): void {
    const editor = options.editor()
    if (!editor) return
    if (!range.value) {
      const refusal = entryRefusal(options.text.value, options.aiPreviewOpen())
      if (refusal) {
        NotificationManager.showWarning(refusal)
        return
      }
      draft = editor.canvasDraft()
    }
    range.value = span
    write(span)
    setTimeout(() => options.editor()?.focusEditor())
  }

  /** The time fields changed: the highlighted span follows them. */
  function followTimes(times: { startTime: string; endTime: string }): void {
    const start = minuteOf(times.startTime)
    let end = minuteOf(times.endTime)
    if (end === 0) end = DAY_MINUTES
    if (end > start) range.value = { start, end }
  }

  function close(restore: boolean): void {
    if (restore && draft) options.editor()?.restoreCanvasDraft(draft)
    draft = null
    range.value = null
  }

  const cancel = () => close(true)
  const dismiss = () => close(draft !== null && restoresOnDismiss(draft, options.text.value))

  // A save from the popover empties the input; the entry is done then.
  watch(options.text, (text) => {
    if (range.value && (text.trim() === '' || !leadingRange(text))) close(false)
  })

  return { range, open, adjust: open, followTimes, cancel, dismiss }
}
