// A small review for tests, with the cohorts given as overrides.
import type { BusinessReview, ReviewCohort } from './reviewTypes'

const cohort = (over: Partial<ReviewCohort> = {}): ReviewCohort => ({
  signups: 40, firstRecord: 30, activationEligible: 20, activationDay3: 9, week2Eligible: 10, week2: 4, ...over,
})

export function reviewFixture(current: Partial<ReviewCohort> = {}, previous: Partial<ReviewCohort> = {}): BusinessReview {
  return {
    snapshotId: 20250311,
    snapshotDate: '2025-03-11',
    days: 30,
    generatedAt: '2025-03-11T19:00:00.000Z',
    current: { start: '2025-02-10', end: '2025-03-11', cohort: cohort(current), feedback: [{ category: 'suggestion', count: 5 }, { category: 'bug', count: 2 }, { category: 'praise', count: 1 }] },
    previous: { start: '2025-01-11', end: '2025-02-09', cohort: cohort({ signups: 50, firstRecord: 25, ...previous }), feedback: [] },
    coverage: { newSignalsSince: '2024-11-12', notes: ['只存分类计数。'] },
  }
}
