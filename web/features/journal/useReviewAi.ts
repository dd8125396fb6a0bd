// The AI summary of the day's records and the organised voice review, both ending in the preview
// dialog where the user replaces the editor's text or appends to it.
import { reactive, ref } from 'vue'
import { apiErrorText } from '@/core/api/apiError'
import { aiApi } from '@/core/api/services/aiApi'
import { recordsApi } from '@/core/api/services/recordsApi'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { addDays } from '@/core/time/calendarMath'
import { getUserTimezone } from '@/core/time/userTimezone'
import { startDate } from '@/features/capture/records/recordOrder'
import { useTimeRecordStore } from '@/features/capture/records/timeRecord.store'
import { isBlankReview } from './reviewHtml'
import { combineAiText, linesToParagraphs } from './reviewInsert'

const DAY_LIMIT = 100
const MIN_VOICE_CHARS = 20

export interface SummaryRecord {
  startTime: string
  endTime: string
  content: string
  tags: string[]
  hierarchicalTags: unknown[]
}

export interface AiTarget {
  /** The active editing area's HTML. */
  currentHtml(): string
  /** Puts HTML into the active editing area, turning editing on first. */
  setHtml(html: string): Promise<void> | void
}

type Choice = 'replace' | 'append' | null

/** The day's records: the store's first, else the service's page of the day and the next. */
export async function recordsOfDay(date: string): Promise<SummaryRecord[]> {
  const zone = getUserTimezone()
  const held = useTimeRecordStore().records.filter((r) => startDate(r, zone) === date)
  if (held.length) {
    return held.map((r) => ({ startTime: r.start_time, endTime: r.end_time, content: r.content, tags: r.tags, hierarchicalTags: r.hierarchicalTags }))
  }
  const answer = await recordsApi.getRecords({ startDate: date, endDate: addDays(date, 1), limit: DAY_LIMIT, page: 1 })
  const list = answer?.success === true && Array.isArray(answer.data?.records) ? answer.data.records : []
  return list
    .filter((r) => startDate({ start_time: r.startTime }, zone) === date)
    .map((r) => ({ startTime: r.startTime, endTime: r.endTime, content: r.content, tags: r.tags ?? [], hierarchicalTags: r.hierarchicalTags ?? [] }))
}

function dataOf<T>(answer: { success?: boolean; data?: unknown; message?: string; error?: string } | undefined, fallback: string): T {
  if (answer?.success === true && answer.data) return answer.data as T
  throw new Error(answer?.message || answer?.error || fallback)
}

export function useReviewAi(date: () => string, target: AiTarget) {
  const summarising = ref(false)
  const organising = ref(false)
  const preview = reactive({ open: false, message: '', html: '' })
  let settle: ((choice: Choice) => void) | null = null

  function ask(message: string, html: string): Promise<Choice> {
    settle?.(null)
    preview.open = true
    preview.message = message
    preview.html = html
    return new Promise((resolve) => (settle = resolve))
  }

  function choose(choice: Choice): void {
    preview.open = false
    const done = settle
    settle = null
    done?.(choice)
  }

  /** Shows the preview and inserts the chosen way; false when cancelled. */
  async function offer(html: string, kind: 'summary' | 'voice'): Promise<boolean> {
    const existing = target.currentHtml()
    const hasContent = !isBlankReview(existing)
    const what = kind === 'summary' ? 'AI生成的总结' : 'AI整理后的内容'
    const message = hasContent
      ? `编辑器中已有内容，请预览${what}并选择操作方式：`
      : kind === 'summary' ? '请预览AI生成的总结内容：' : '请预览AI整理后的内容：'
    const choice = await ask(message, html)
    if (!choice) return false
    await target.setHtml(hasContent ? combineAiText(existing, html, choice) : combineAiText('', html, 'replace'))
    return true
  }

  async function summarise(): Promise<void> {
    if (summarising.value) return
    summarising.value = true
    try {
      const records = await recordsOfDay(date())
      if (records.length === 0) {
        NotificationManager.showError('当天暂无时间记录，无法生成AI总结')
        return
      }
      const { summary } = dataOf<{ summary: string }>(await aiApi.generateDailySummary(date(), records), 'AI总结生成失败，请稍后重试')
      if (await offer(linesToParagraphs(summary), 'summary')) NotificationManager.showSuccess('AI总结生成成功！您可以继续编辑或直接保存')
    } catch (e) {
      NotificationManager.showError(apiErrorText(e, 'AI总结生成失败，请稍后重试'))
    } finally {
      summarising.value = false
    }
  }

  /** Organises a transcript; `closeRecorder` runs before the preview opens. */
  async function organiseVoice(transcript: string, closeRecorder: () => void): Promise<void> {
    const inputLength = [...transcript.trim()].length
    if (inputLength < MIN_VOICE_CHARS) {
      NotificationManager.showError('语音内容太短，请至少说20个字')
      return
    }
    organising.value = true
    let organised: { organizedContent: string; wordCount?: number }
    try {
      organised = dataOf(await aiApi.organizeVoiceReview({ voiceText: transcript, date: date() }), 'AI整理失败，请稍后重试')
    } catch (e) {
      NotificationManager.showError(apiErrorText(e, 'AI整理失败，请稍后重试'))
      return
    } finally {
      organising.value = false
    }
    closeRecorder()
    if (await offer(linesToParagraphs(organised.organizedContent), 'voice')) {
      NotificationManager.showSuccess(`语音复盘整理成功！${inputLength}字 → ${organised.wordCount ?? 0}字`)
    }
  }

  return { summarising, organising, preview, choose, summarise, organiseVoice }
}
