// The stored operating review as the console and the shared page receive it: numbers only.

export interface ReviewCohort {
  signups: number
  firstRecord: number
  /** Registered at least 7 days. */
  activationEligible: number
  /** Of those, at least 3 recording days in their first week. */
  activationDay3: number
  /** Registered at least 14 days. */
  week2Eligible: number
  /** Of those, recording in week 2. */
  week2: number
}

export interface ReviewPeriod {
  start: string
  end: string
  cohort: ReviewCohort
  feedback: { category: string; count: number }[]
}

export interface BusinessReview {
  snapshotId: number
  snapshotDate: string
  days: number
  generatedAt: string
  /** Only on the shared page. */
  expiresAt?: string
  current: ReviewPeriod
  previous: ReviewPeriod
  coverage: { newSignalsSince: string; notes: string[] }
}

const COHORT_KEYS: readonly (keyof ReviewCohort)[] = ['signups', 'firstRecord', 'activationEligible', 'activationDay3', 'week2Eligible', 'week2']

function isPeriod(value: unknown): value is ReviewPeriod {
  const p = value as Partial<ReviewPeriod> | null
  if (!p || typeof p !== 'object' || !p.cohort || typeof p.cohort !== 'object') return false
  return COHORT_KEYS.every(k => Number.isFinite((p.cohort as unknown as Record<string, unknown>)[k]))
}

/**
 * Whether an answer's data can be drawn: both periods with their cohort figures. The lists a
 * service may leave out (feedback, coverage notes) are filled in empty.
 */
export function asReview(data: unknown): BusinessReview | null {
  const d = data as Partial<BusinessReview> | null
  if (!d || typeof d !== 'object' || !isPeriod(d.current) || !isPeriod(d.previous)) return null
  const period = (p: ReviewPeriod): ReviewPeriod => ({ ...p, feedback: Array.isArray(p.feedback) ? p.feedback : [] })
  const coverage = d.coverage && typeof d.coverage === 'object' ? d.coverage : { newSignalsSince: '', notes: [] }
  return {
    ...(d as BusinessReview),
    current: period(d.current),
    previous: period(d.previous),
    coverage: { newSignalsSince: coverage.newSignalsSince ?? '', notes: Array.isArray(coverage.notes) ? coverage.notes : [] },
  }
}
