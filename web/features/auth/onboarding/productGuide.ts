// The product guide's steps and the window messages it exchanges with the guide frame.

export type GuideStep = 'welcome' | 'feedback' | 'next'

const STEP_OF: Record<string, GuideStep> = {
  welcome: 'welcome', record: 'welcome', quick: 'welcome', focus: 'welcome',
  feedback: 'feedback', analytics: 'feedback',
  next: 'next', todo: 'next', timeline: 'next', tags: 'next', diary: 'next', preferences: 'next', more: 'next',
}

/** The pages the guide may open in the app, exactly. */
export const guidePaths: readonly string[] = [
  '/app?guide=record', '/todo', '/app?view=list', '/tags', '/diary', '/analytics', '/settings', '/achievement', '/help',
]

export const GUIDE_INIT = 'velquora-guide:init'
export const GUIDE_PROGRESS = 'velquora-guide:progress'
export const GUIDE_NAVIGATE = 'velquora-guide:navigate'

/** A step or one of its aliases, read as the step; null for anything else. */
export function readGuideStep(value: unknown): GuideStep | null {
  return typeof value === 'string' && Object.hasOwn(STEP_OF, value) ? STEP_OF[value]! : null
}

export function productGuideKey(userId: number | string | null | undefined): string {
  return `brevana-product-guide-v1-${userId ?? 'guest'}`
}

export type GuideMessage = { kind: 'progress'; step: GuideStep } | { kind: 'navigate'; target: string }

/**
 * What a window message asks of the guide page: only from the page's own origin, only from the
 * guide frame's window, only a known request with valid contents. Anything else is null.
 */
export function readGuideMessage(event: Pick<MessageEvent, 'origin' | 'source' | 'data'>, frame: Window | null, origin: string): GuideMessage | null {
  if (event.origin !== origin || !frame || event.source !== frame) return null
  const data = event.data as Record<string, unknown> | null
  if (typeof data !== 'object' || data === null) return null
  if (data.type === GUIDE_PROGRESS) {
    const step = readGuideStep(data.section)
    return step ? { kind: 'progress', step } : null
  }
  if (data.type === GUIDE_NAVIGATE && typeof data.target === 'string' && guidePaths.includes(data.target)) {
    return { kind: 'navigate', target: data.target }
  }
  return null
}
