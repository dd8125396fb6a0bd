// The analytics page's AI report (generate, reuse, history) and record health check.
import '../analyticsTexts'
import { ref, shallowRef } from 'vue'
import { appI18n } from '@/core/i18n/appI18n'
import { apiClient } from '@/core/api/apiClient'
import type { ApiEnvelope } from '@/core/api/apiEnvelope'
import { httpStatus, loggable, serviceMessage } from '@/core/api/apiError'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { getUserTimezone } from '@/core/time/userTimezone'
import type { StoreRecord } from '@/features/capture/records/timeRecord.store'
import { useDailyReviewsStore } from '@/features/journal/dailyReviews.store'
import type { DaySpan, PeriodId } from '../analyticsPeriods'
import { healthCounts, type HealthDetails, type HealthStats } from './healthCounts'

export type AnalysisType = 'timeRecord' | 'todo'

export interface ReportMeta {
  analysisType: AnalysisType
  startDate: string
  endDate: string
}

export interface SavedReport extends ReportMeta {
  id: number
  createdAt: string
}

const SHORT_RANGES: PeriodId[] = ['today', 'yesterday', 'week', 'month']
export const AI_ALL_START = '2020-01-01'

const say = (key: string) => appI18n.global.t(`analytics.aiAnalysis.${key}`)
const sayCheck = (key: string) => appI18n.global.t(`analytics.healthCheck.${key}`)

/** The report's first and last day: "all" runs from 2020-01-01. */
export const aiSpan = (period: PeriodId, span: DaySpan): DaySpan => (period === 'all' ? { first: AI_ALL_START, last: span.last } : span)

export function reportFailureText(error: unknown): string {
  const status = httpStatus(error)
  if (status === 400) return serviceMessage(error) || say('badRequest')
  if (status === 403) return serviceMessage(error) || say('refused')
  return say('failed')
}

export function useAnalyticsAi() {
  const reviewsStore = useDailyReviewsStore()
  const generating = ref(false)
  const report = ref('')
  const meta = shallowRef<ReportMeta | null>(null)
  const reused = ref(false)
  const dialogOpen = ref(false)
  const historyOpen = ref(false)
  const history = shallowRef<SavedReport[]>([])
  const historyState = ref<'idle' | 'loading' | 'done' | 'error'>('idle')
  const openingId = ref<number | null>(null)
  const checking = ref(false)
  const health = shallowRef<{ stats: HealthStats; details: HealthDetails; advice: string } | null>(null)
  let lastRequest: { period: PeriodId; span: DaySpan; type: AnalysisType } | null = null

  async function loadHistory(): Promise<void> {
    historyState.value = 'loading'
    try {
      const { data } = await apiClient.get<ApiEnvelope<SavedReport[]>>('/analytics/ai-reports', { params: { limit: 30 } })
      history.value = Array.isArray(data?.data) ? data.data : []
      historyState.value = 'done'
    } catch (e) {
      console.error('Error loading the saved reports:', loggable(e))
      historyState.value = 'error'
    }
  }

  async function generate(period: PeriodId, span: DaySpan | null, type: AnalysisType, hasData: boolean, force = false): Promise<void> {
    if (generating.value || !span) return
    if (!hasData) {
      NotificationManager.showWarning(say(type === 'todo' ? 'noTodos' : 'noRecords'))
      return
    }
    const days = aiSpan(period, span)
    lastRequest = { period, span, type }
    generating.value = true
    try {
      const { data } = await apiClient.post<ApiEnvelope<{ report: string; reportMeta: ReportMeta; reused: boolean }>>('/analytics/ai-report', {
        timeRange: SHORT_RANGES.includes(period) ? period : 'custom',
        startDate: days.first, endDate: days.last, analysisType: type, forceRegenerate: force,
      }, { timeout: 300_000 })
      if (data?.success !== true || typeof data.data?.report !== 'string') throw Object.assign(new Error('bad answer'), { status: 500 })
      report.value = data.data.report
      meta.value = data.data.reportMeta ?? { analysisType: type, startDate: days.first, endDate: days.last }
      reused.value = data.data.reused === true
      dialogOpen.value = true
      if (reused.value) NotificationManager.showSuccess(say('reusedNotice'))
      else {
        NotificationManager.showSuccess(say(type === 'todo' ? 'todoDone' : 'recordsDone'))
        void loadHistory()
      }
    } catch (e) {
      NotificationManager.showError(reportFailureText(e))
    } finally {
      generating.value = false
    }
  }

  /** "仍要重新生成": the same request again, forced. */
  function regenerate(): Promise<void> {
    if (!lastRequest) return Promise.resolve()
    const { period, span, type } = lastRequest
    return generate(period, span, type, true, true)
  }

  async function openSaved(id: number): Promise<void> {
    openingId.value = id
    try {
      const { data } = await apiClient.get<ApiEnvelope<ReportMeta & { report: string }>>(`/analytics/ai-reports/${id}`)
      if (data?.success !== true || typeof data.data?.report !== 'string') throw new Error('bad answer')
      const { report: text, analysisType, startDate, endDate } = data.data
      report.value = text
      meta.value = { analysisType, startDate, endDate }
      reused.value = false
      historyOpen.value = false
      dialogOpen.value = true
    } catch (e) {
      console.error('Error opening a saved report:', loggable(e))
      NotificationManager.showError(say('openFailed'))
    } finally {
      openingId.value = null
    }
  }

  function openHistory(): void {
    historyOpen.value = true
    void loadHistory()
  }

  async function checkHealth(records: StoreRecord[], span: DaySpan | null, period: PeriodId, periodLabel: string): Promise<void> {
    if (checking.value || !span) return
    if (records.length === 0) {
      NotificationManager.showWarning(say('noRecords'))
      return
    }
    checking.value = true
    const zone = getUserTimezone()
    const days = aiSpan(period, span)
    try {
      const reviewDays = new Set<string>()
      try {
        for (const r of await reviewsStore.loadReviewsInRange(days.first, days.last)) if (r?.date) reviewDays.add(r.date)
      } catch (e) {
        console.error('Error loading the reviews for the health check:', loggable(e))
      }
      const { stats, details } = healthCounts(records, days, reviewDays, zone, periodLabel)
      let answer: ApiEnvelope<{ analysis?: string }>
      try {
        answer = (await apiClient.post<ApiEnvelope<{ analysis?: string }>>('/ai/record-health-check', { stats }, { timeout: 60_000 })).data
      } catch (e) {
        console.error('Health check failed:', loggable(e))
        NotificationManager.showError(sayCheck('failed'))
        return
      }
      if (answer?.success !== true) {
        NotificationManager.showError(answer?.message || sayCheck('refused'))
        return
      }
      health.value = { stats, details, advice: answer.data?.analysis ?? '' }
    } finally {
      checking.value = false
    }
  }

  return {
    generating, report, meta, reused, dialogOpen, historyOpen, history, historyState, openingId, checking, health,
    generate, regenerate, openSaved, openHistory, loadHistory, checkHealth,
  }
}
