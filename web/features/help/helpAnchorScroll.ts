// Deep links into the help page: the anchor's element may render late (lazy parts, collapsed lists).

export const ANCHOR_FIRST_WAIT_MS = 300
export const ANCHOR_RETRY_MS = 150
export const ANCHOR_RETRIES = 8

export interface AnchorScrollDeps {
  find: (id: string) => HTMLElement | null
  reducedMotion: () => boolean
}

/** Opens every collapsed `<details>` around the element, so a link into old release notes lands visibly. */
export function revealElement(el: HTMLElement): void {
  for (let at = el.parentElement?.closest('details'); at; at = at.parentElement?.closest('details')) {
    at.open = true
  }
  if (el instanceof HTMLDetailsElement) el.open = true
}

/** Scrolls to the anchor after the first wait, retrying while it is missing; returns a cancel. */
export function scheduleAnchorScroll(id: string, deps: AnchorScrollDeps): () => void {
  let timer: ReturnType<typeof setTimeout> | undefined
  let retriesLeft = ANCHOR_RETRIES
  const attempt = (): void => {
    const el = deps.find(id)
    if (el) {
      revealElement(el)
      el.scrollIntoView({ block: 'start', behavior: deps.reducedMotion() ? 'auto' : 'smooth' })
      return
    }
    if (retriesLeft-- > 0) timer = setTimeout(attempt, ANCHOR_RETRY_MS)
  }
  timer = setTimeout(attempt, ANCHOR_FIRST_WAIT_MS)
  return () => clearTimeout(timer)
}
