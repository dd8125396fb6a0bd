// The four learning steps of a new account (a tag, a record, a todo, a diary), read from what the
// account has made. Clearing them in the console keeps the data: only what is made afterwards counts.
import type { State } from '../state'

export interface LearningSteps {
  tagDone: boolean
  recordingDone: boolean
  todoDone: boolean
  diaryDone: boolean
}

export interface LearningRow {
  id: number
  nickname: string
  email: string
  updatedAt: string
  completedSteps: number
  onboarding: LearningSteps
}

export type LearningFilter = 'all' | 'in_progress' | 'completed'

interface Progress extends LearningSteps { latest: string }

function progressByUser(state: State): Map<number, Progress> {
  const by = new Map<number, Progress>()
  const mark = (userId: number, at: string, step: keyof LearningSteps) => {
    const since = state.learningResetAt.get(userId)
    if (since && at <= since) return
    let held = by.get(userId)
    if (!held) by.set(userId, (held = { tagDone: false, recordingDone: false, todoDone: false, diaryDone: false, latest: at }))
    held[step] = true
    if (at > held.latest) held.latest = at
  }
  for (const r of state.records.values()) {
    mark(r.userId, r.createdAt, 'recordingDone')
    if (r.tags.length > 0) mark(r.userId, r.createdAt, 'tagDone')
  }
  for (const t of state.todos.values()) mark(t.userId, t.createdAt, 'todoDone')
  for (const d of state.dailyReviews.values()) mark(d.userId, d.createdAt, 'diaryDone')
  return by
}

const stepCount = (s: LearningSteps) => [s.tagDone, s.recordingDone, s.todoDone, s.diaryDone].filter(Boolean).length

export function learningList(state: State, filter: LearningFilter, page: number, limit: number) {
  const rows: LearningRow[] = []
  for (const [userId, p] of progressByUser(state)) {
    const user = state.users.get(userId)
    if (!user) continue
    const onboarding = { tagDone: p.tagDone, recordingDone: p.recordingDone, todoDone: p.todoDone, diaryDone: p.diaryDone }
    rows.push({ id: user.id, nickname: user.nickname, email: user.email, updatedAt: p.latest, completedSteps: stepCount(onboarding), onboarding })
  }
  const stats = {
    total: rows.length,
    completed: rows.filter(r => r.completedSteps === 4).length,
    tagCount: rows.filter(r => r.onboarding.tagDone).length,
    recordingCount: rows.filter(r => r.onboarding.recordingDone).length,
    todoCount: rows.filter(r => r.onboarding.todoDone).length,
    diaryCount: rows.filter(r => r.onboarding.diaryDone).length,
  }
  const kept = rows
    .filter(r => filter === 'all' || (filter === 'completed' ? r.completedSteps === 4 : r.completedSteps < 4))
    .sort((a, b) => b.updatedAt.localeCompare(a.updatedAt) || a.id - b.id)
  return { users: kept.slice((page - 1) * limit, page * limit), total: kept.length, page, limit, stats }
}
