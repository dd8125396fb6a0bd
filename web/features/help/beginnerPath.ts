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
  title: string
  hint: string
  to: string
  done: (state: BeginnerState) => boolean
}

export const EMPTY_BEGINNER_STATE: BeginnerState = { records: 0, tags: 0, todos: 0, imprint: false, analytics: false }

export const ANALYTICS_VISITED_KEY = 'bv-visited-analytics'

/** Reviews in this many days, today included, count as "写今天的印记". */
export const IMPRINT_WINDOW_DAYS = 90

export const beginnerSteps: readonly BeginnerStep[] = [
  { title: '记下第一段时间', hint: '在记录页说一句话', to: '/app', done: (s) => s.records > 0 },
  { title: '给记录加标签', hint: '#学习 这样就行', to: '/app', done: (s) => s.tags > 0 },
  { title: '加一个待办', hint: '今天要做的一件事', to: '/todo', done: (s) => s.todos > 0 },
  { title: '写今天的印记', hint: '一句话就够', to: '/diary', done: (s) => s.imprint },
  { title: '看一眼数据分析', hint: '时间都去哪了', to: '/analytics', done: (s) => s.analytics },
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
