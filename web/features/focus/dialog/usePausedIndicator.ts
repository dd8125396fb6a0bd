// The dialog's paused mark: every 600 ms it compares the session's elapsed time with the previous look,
// so it shows what the clock does, whoever paused it (this window's buttons, the privacy screen, a restore).
import { onBeforeUnmount, onMounted, ref } from 'vue'

export const PAUSE_LOOK_MS = 600

export function usePausedIndicator(elapsedMs: () => number, isRunning: () => boolean) {
  const paused = ref(false)
  let previous = elapsedMs()
  let timer: ReturnType<typeof setInterval> | null = null

  function look(): void {
    const now = elapsedMs()
    paused.value = isRunning() && now === previous
    previous = now
  }

  /** The pause and continue buttons show their effect before the next look. */
  function flip(to: boolean): void {
    paused.value = to
    previous = elapsedMs()
  }

  onMounted(() => (timer = setInterval(look, PAUSE_LOOK_MS)))
  onBeforeUnmount(() => timer !== null && clearInterval(timer))
  return { paused, flip }
}
