// What every unified export entry takes: records and reviews of a range, with the day themes.

export interface ExportRecord {
  id: number | string
  start_time: string
  end_time: string
  content: string
  tags: string[]
}

export interface ExportReview {
  date: string
  content: string
  plainContent?: string
  wordCount?: number
  createdAt?: string
  updatedAt?: string
}

export interface ExportTheme {
  theme: string
  level: number | null
}

export interface ExportData {
  timeRecords: readonly ExportRecord[]
  reviews: readonly ExportReview[]
  /** By "YYYY-MM-DD" or by day key. */
  themes: Readonly<Record<string, ExportTheme>>
  dateRange: string
  exportTime: string
  totalRecords: number
  totalReviews: number
  documentKind?: 'imprint'
}

export type ZipFormat = 'markdown' | 'word' | 'html'
