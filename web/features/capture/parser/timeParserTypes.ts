/** The day records are read against: a "YYYY-MM-DD" date in the user zone, or an instant whose date there counts. */
export type BaseDay = string | number | Date

export interface TimeRange {
  startTime: Date
  endTime: Date
  /** Minutes. */
  duration: number
  /** Absent for the duration forms, which never cross. */
  isCrossDay?: boolean
}

export interface ParsedRecord {
  original: string
  startTime: Date | null
  endTime: Date | null
  content: string
  duration: number
  isValid: boolean
  error?: string
  isCrossDayRecord?: boolean
  splitRecords?: ParsedRecord[]
  openStart?: boolean
}

/** A base day resolved in a zone: the wall reading of its midnight (see core/time/wallClock). */
export interface ParserDay {
  wall: number
  zone: string
}

export const PERIOD_WORDS = ['早上', '上午', '中午', '下午', '晚上', '傍晚'] as const
export type PeriodWord = (typeof PERIOD_WORDS)[number]

export const PARSE_ERRORS = {
  empty: '输入为空',
  noContent: '缺少活动内容',
  endBeforeStart: '结束时间必须晚于开始时间',
  tooLong: '时长不能超过24小时',
  openStart: '只有开始时间',
  unrecognised: '无法识别时间格式',
} as const

/** The longest span one record may cover. */
export const MAX_SPAN_MS = 24 * 3_600_000

export const INVALID_TIME_FORMAT = '时间格式不合法'
