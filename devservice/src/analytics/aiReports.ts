// AI analysis reports kept per account (the latest 30).

export interface StoredAiReport {
  id: number
  analysisType: 'timeRecord' | 'todo'
  startDate: string
  endDate: string
  createdAt: string
  /** What the report was written from; an unchanged one is reused without asking the AI. */
  fingerprint: string
  report: string
  usage: { promptTokens: number; completionTokens: number }
}

export const AI_REPORTS_KEPT = 30
