// The help centre's beginner path: five steps ticked from the user's own data.
import { addDays } from '@/core/time/calendarMath'

export interface BeginnerState {
  records: number
  tags: number
  todos: number
  imprint: boolean
  analytics: boolean
}

export interface BeginnerStep {
  /** Its title and hint are help1013.beginner.steps.<id>.title and .hint. */
  id: string
  to: string
  done: (state: BeginnerState) => boolean
}

export const EMPTY_BEGINNER_STATE: BeginnerState = { records: 0, tags: 0, todos: 0, imprint: false, analytics: false }

export const ANALYTICS_VISITED_KEY = 'bv-visited-analytics'

/** Reviews in this many days, today included, count as "写今天的印记". */
export const IMPRINT_WINDOW_DAYS = 90

export const beginnerSteps: readonly BeginnerStep[] = [
  { id: 'record', to: '/app', done: (s) => s.records > 0 },
  { id: 'tag', to: '/app', done: (s) => s.tags > 0 },
  { id: 'todo', to: '/todo', done: (s) => s.todos > 0 },
  { id: 'imprint', to: '/diary', done: (s) => s.imprint },
  { id: 'analytics', to: '/analytics', done: (s) => s.analytics },
]

export function beginnerDoneCount(state: BeginnerState): number {
  return beginnerSteps.filter((step) => step.done(state)).length
}

export interface BeginnerSources {
  /** Whether a session token is stored: without one nothing is requested. */
  signedIn: () => boolean
  today: () => string
  statistics: () => Promise<unknown>
  todos: () => Promise<unknown>
  reviews: (from: string, to: string) => Promise<unknown>
  analyticsVisited: () => boolean
}

function countOf(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) && value > 0 ? value : 0
}

/**
 * Loads the path's state; each request that fails leaves its step undone. A visitor sends nothing: a 401
 * would raise the session-expired dialog over a public page.
 */
export async function loadBeginnerState(sources: BeginnerSources): Promise<BeginnerState> {
  const state = { ...EMPTY_BEGINNER_STATE, analytics: sources.analyticsVisited() }
  if (!sources.signedIn()) return state
  const today = sources.today()
  const [stats, todos, reviews] = await Promise.allSettled([
    sources.statistics(),
    sources.todos(),
    sources.reviews(addDays(today, -(IMPRINT_WINDOW_DAYS - 1)), today),
  ])
  if (stats.status === 'fulfilled' && stats.value && typeof stats.value === 'object') {
    const data = stats.value as { totalRecords?: unknown; totalUniqueTags?: unknown }
    state.records = countOf(data.totalRecords)
    state.tags = countOf(data.totalUniqueTags)
  }
  if (todos.status === 'fulfilled' && Array.isArray(todos.value)) state.todos = todos.value.length
  if (reviews.status === 'fulfilled' && Array.isArray(reviews.value)) state.imprint = reviews.value.length > 0
  return state
}
