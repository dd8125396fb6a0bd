// The user-behaviour panel's loader: per statistic a version, a loaded flag and an error. Only the
// latest version's accepted answer is applied; a running load with the same task key is shared.
import { reactive } from 'vue'

export interface StatsAnswer {
  success?: boolean
  data?: unknown
}

export interface StatDefinition {
  request: () => Promise<StatsAnswer>
  accept: (data: unknown) => boolean
  apply: (data: unknown) => void
}

export const LOAD_FAILED = '加载失败，请重试'

export function createStatsLoader<K extends string>(definitions: Record<K, StatDefinition>) {
  const keys = Object.keys(definitions) as K[]
  const state = reactive({
    loaded: Object.fromEntries(keys.map(k => [k, false])),
    errors: Object.fromEntries(keys.map(k => [k, ''])),
  }) as { loaded: Record<K, boolean>; errors: Record<K, string> }
  const versions = Object.fromEntries(keys.map(k => [k, 0])) as Record<K, number>
  const running = new Map<string, { version: number; promise: Promise<boolean> }>()
  let disposed = false

  function load(key: K, task?: string): Promise<boolean> {
    if (disposed) return Promise.resolve(false)
    const shared = task ? running.get(task) : undefined
    if (shared && shared.version === versions[key]) return shared.promise
    const version = ++versions[key]
    const def = definitions[key]
    const promise = (async () => {
      let accepted: boolean
      let data: unknown
      try {
        const body = await def.request()
        accepted = body?.success === true && def.accept(body.data)
        data = body?.data
      } catch {
        accepted = false
      }
      if (disposed || version !== versions[key]) return false
      if (accepted) {
        def.apply(data)
        state.loaded[key] = true
        state.errors[key] = ''
      } else state.errors[key] = LOAD_FAILED
      return accepted
    })()
    if (task) {
      running.set(task, { version, promise })
      void promise.finally(() => { if (running.get(task)?.promise === promise) running.delete(task) })
    }
    return promise
  }

  return {
    state,
    load,
    loadAll: () => Promise.all(keys.map(k => load(k, k))),
    dispose() { disposed = true },
  }
}

const isFiniteNumber = (v: unknown) => typeof v === 'number' && Number.isFinite(v)
const record = (v: unknown) => (v !== null && typeof v === 'object' ? (v as Record<string, unknown>) : {})

export const validators = {
  overview(data: unknown): boolean {
    const d = record(data)
    const active = record(d.activeUsers)
    return [d.newUsersToday, d.activitiesToday, active.today, active.week].every(isFiniteNumber)
  },
  list: (data: unknown) => Array.isArray(data),
  retention(data: unknown): boolean {
    const d = record(data)
    return [d.nextDay, d.week].every(part => ['rate', 'totalUsers', 'retainedUsers'].every(k => isFiniteNumber(record(part)[k])))
  },
  preferences(data: unknown): boolean {
    const d = record(data)
    return Array.isArray(d.appTheme) && Array.isArray(d.kanbanTheme)
  },
}
