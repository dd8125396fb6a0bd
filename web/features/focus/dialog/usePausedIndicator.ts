// The dialog's paused mark: every 600 ms it compares the session's elapsed time with the previous look,
// so it shows what the clock does, whoever paused it (this window's buttons, the privacy screen, a restore).
import { onBeforeUnmount, onMounted, ref } from 'vue'

export const PAUSE_LOOK_MS = 600

export function usePausedIndicator(elapsedMs: () => number, isRunning: () => boolean) {
  const paused = ref(false)
  let previous = elapsedMs()
  let timer: ReturnType<typeof setInterval> | null = null
  let mounted = false

  function look(): void {
    const now = elapsedMs()
    paused.value = isRunning() && now === previous
    previous = now
  }

  function restartLooks(): void {
    if (timer !== null) clearInterval(timer)
    timer = mounted ? setInterval(look, PAUSE_LOOK_MS) : null
  }

  /**
   * The pause and continue buttons (and a start) show their effect at once. The next look then waits a
   * whole period: one due right after a start would find the clock not yet ticked and read it as paused.
   */
  function flip(to: boolean): void {
    paused.value = to
    previous = elapsedMs()
    restartLooks()
  }

  onMounted(() => {
    mounted = true
    restartLooks()
  })
  onBeforeUnmount(() => {
    mounted = false
    restartLooks()
  })
  return { paused, flip }
}
