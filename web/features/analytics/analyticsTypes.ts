// The summary and the tag trend the service computes for a period.

export interface TagNode {
  minutes: number
  count: number
  /** Minutes recorded on the node itself, not on a child. */
  direct: number
  children: Record<string, TagNode>
}

export type TagTree = Record<string, TagNode>

export interface AnalyticsSummary {
  range: { days: number }
  totals: { minutes: number; activeDays: number; avgRecordMinutes: number; records: number; ratedCount: number; ratingAvg: number }
  compareTotals: { minutes: number; activeDays: number; avgRecordMinutes: number }
  tree: TagTree
  comparePrimary: Record<string, number>
  daily: { date: string; minutes: number; byPrimary: Record<string, number> }[]
  hourTotals: number[]
  weekday: { minutes: number; days: number }[]
  heat: number[][]
  depth: { deep: number; focus: number; medium: number; short: number; fragment: number }
  linkRate: number
  coverage: { recordedRatio: number; blankDays: number; under8hDays: number; untagged: number; noReviewDays: number }
  todo: {
    total: number
    completed: number
    inProgress: number
    plan: { id: number; title: string; planMinutes: number; actualMinutes: number }[]
    planTotal: number
    completedByDay: { date: string; count: number }[]
    byPriority: Record<'q1' | 'q2' | 'q3' | 'q4', [number, number]>
  }
}

export interface TagTrend {
  weeks: { weekStart: string; minutes: number }[]
  children: { name: string; minutes: number }[]
  hours: number[]
}
