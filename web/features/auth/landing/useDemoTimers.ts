// Every timer, animation frame and observer of one landing section, stopped together when the
// section goes (the page remounts its sections on a language change, which stops them too).
// A section that has been seen pauses while it is off screen: its timers and frames wait for it to
// come back, so a demo scrolled past neither re-renders nor paints.
import { onBeforeUnmount } from 'vue'

/** A section less visible than this is scrolled past: its demo waits (sections also reveal at this share). */
export const SHOWN_RATIO = 0.18

export function prefersFinalState(win: typeof window = window): boolean {
  return typeof win.IntersectionObserver !== 'function' || win.matchMedia?.('(prefers-reduced-motion: reduce)').matches === true
}

export function useDemoTimers() {
  const timeouts = new Set<ReturnType<typeof setTimeout>>()
  const intervals = new Set<ReturnType<typeof setInterval>>()
  const frames = new Set<number>()
  const observers = new Set<IntersectionObserver>()
  let stopped = false
  let onScreen = true
  let tracking = false
  const held: (() => void)[] = []

  function whenOnScreen(run: () => void): void {
    if (stopped) return
    if (onScreen) run()
    else held.push(run)
  }

  function later(ms: number, run: () => void): void {
    if (stopped) return
    const id = setTimeout(() => {
      timeouts.delete(id)
      whenOnScreen(run)
    }, ms)
    timeouts.add(id)
  }

  function wait(ms: number): Promise<void> {
    return new Promise((resolve) => later(ms, resolve))
  }

  /** Calls `run` every `ms` while the section is on screen. */
  function every(ms: number, run: () => void): () => void {
    const id = setInterval(() => {
      if (onScreen) run()
    }, ms)
    intervals.add(id)
    return () => {
      clearInterval(id)
      intervals.delete(id)
    }
  }

  /** Calls `step` with the progress 0..1 on each frame over `ms`. */
  function animate(ms: number, step: (progress: number) => void): void {
    if (stopped) return
    const start = performance.now()
    const nextFrame = () => {
      const id = requestAnimationFrame((t) => {
        frames.delete(id)
        tick(t)
      })
      frames.add(id)
    }
    const tick = (now: number) => {
      const progress = Math.min(1, (now - start) / ms)
      step(progress)
      if (progress < 1 && !stopped) whenOnScreen(nextFrame)
    }
    tick(start)
  }

  // Follows whether the section is on screen, as much of it as reveals a section; held work runs when it is
  // back. The section itself is observed: inside a section skipped by `content-visibility`, an element's
  // intersection is not updated.
  function track(element: Element, ratio: number): void {
    if (tracking) return
    tracking = true
    followOnScreen(element, (on) => {
      onScreen = on
      if (onScreen) held.splice(0).forEach((run) => run())
    }, ratio)
  }

  /** Runs `run` once, the first time `element` is at least `ratio` visible; from then on the section pauses off screen. */
  function whenVisible(element: Element | null, ratio: number, run: () => void): void {
    if (!element || stopped) return
    const observer = new IntersectionObserver((entries) => {
      if (entries.some((e) => e.isIntersecting && e.intersectionRatio >= ratio)) {
        observer.disconnect()
        observers.delete(observer)
        // A demo that starts at a smaller share does not pause at once.
        track(element, Math.min(ratio, SHOWN_RATIO))
        run()
      }
    }, { threshold: [ratio] })
    observer.observe(element)
    observers.add(observer)
  }

  /** Tells `change` whether at least `ratio` of the section of `element` is on screen (any of it at 0), at once and at every change, until it goes. */
  function followOnScreen(element: Element | null, change: (on: boolean) => void, ratio = 0): void {
    if (!element || stopped) return
    const observer = new IntersectionObserver((entries) => {
      const last = entries[entries.length - 1]!
      change(last.isIntersecting && last.intersectionRatio >= ratio)
    }, { threshold: [ratio] })
    observer.observe(element.closest('section') ?? element)
    observers.add(observer)
  }

  function stop(): void {
    stopped = true
    timeouts.forEach(clearTimeout)
    intervals.forEach(clearInterval)
    frames.forEach(cancelAnimationFrame)
    observers.forEach((o) => o.disconnect())
    timeouts.clear()
    intervals.clear()
    frames.clear()
    observers.clear()
    held.length = 0
  }

  onBeforeUnmount(stop)
  return { later, wait, every, animate, whenVisible, followOnScreen, stop, isStopped: () => stopped }
}
