// Today's imprint kept per day on this device: the unsent draft, the follow-up question state and its answer.
import { localStore } from '@/core/storage/safeStorage'

export interface TodayImprintDraft {
  happened: string
  insight: string
  next: string
  promptIndex: number
  showReflection: boolean
  showNext: boolean
}

export interface FollowUpState {
  question: string
  previousQuestions: string[]
  generationCount: number
  dismissed: boolean
  answered: boolean
}

export const MAX_FOLLOW_UPS = 3
const DRAFT = 'bv_today_imprint_draft_'
const FOLLOW_UP = 'bv_today_imprint_follow_up_'
const ANSWER = 'bv_today_imprint_follow_up_answer_'

const text = (v: unknown) => (typeof v === 'string' ? v : '')

export const emptyDraft = (): TodayImprintDraft => ({ happened: '', insight: '', next: '', promptIndex: 0, showReflection: false, showNext: false })
export const emptyFollowUp = (): FollowUpState => ({ question: '', previousQuestions: [], generationCount: 0, dismissed: false, answered: false })

/** The kept draft of a day; an unreadable one is removed. */
export function readDraft(date: string): TodayImprintDraft | null {
  const raw = localStore.getJson(DRAFT + date)
  if (raw === null) {
    if (localStore.get(DRAFT + date) !== null) localStore.remove(DRAFT + date)
    return null
  }
  if (typeof raw !== 'object') {
    localStore.remove(DRAFT + date)
    return null
  }
  const d = raw as Partial<TodayImprintDraft>
  const index = Number(d.promptIndex)
  return {
    happened: text(d.happened), insight: text(d.insight), next: text(d.next),
    promptIndex: Number.isInteger(index) && index >= 0 ? index : 0,
    showReflection: d.showReflection === true, showNext: d.showNext === true,
  }
}

/** Keeps the draft; a draft whose three texts are blank removes the key. */
export function writeDraft(date: string, draft: TodayImprintDraft): void {
  if (![draft.happened, draft.insight, draft.next].some((t) => t.trim())) localStore.remove(DRAFT + date)
  else localStore.setJson(DRAFT + date, draft)
}

export const clearDraft = (date: string) => localStore.remove(DRAFT + date)

export function readFollowUp(date: string): FollowUpState {
  const raw = localStore.getJson(FOLLOW_UP + date)
  if (!raw || typeof raw !== 'object') return emptyFollowUp()
  const s = raw as Partial<FollowUpState>
  const count = Number(s.generationCount)
  return {
    question: text(s.question),
    previousQuestions: (Array.isArray(s.previousQuestions) ? s.previousQuestions : []).filter((q): q is string => typeof q === 'string').slice(-MAX_FOLLOW_UPS),
    generationCount: Number.isFinite(count) ? Math.min(MAX_FOLLOW_UPS, Math.max(0, Math.floor(count))) : 0,
    dismissed: s.dismissed === true,
    answered: s.answered === true,
  }
}

export const writeFollowUp = (date: string, state: FollowUpState) => localStore.setJson(FOLLOW_UP + date, state)
export const readAnswer = (date: string) => localStore.get(ANSWER + date) ?? ''
export function writeAnswer(date: string, answer: string): void {
  if (answer.trim()) localStore.set(ANSWER + date, answer)
  else localStore.remove(ANSWER + date)
}

/** After the day's imprint is saved: the follow-up state and answer start afresh. */
export function clearFollowUp(date: string): void {
  localStore.remove(FOLLOW_UP + date)
  localStore.remove(ANSWER + date)
}
