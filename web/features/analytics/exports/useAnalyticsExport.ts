// The analytics page's exports: the period's records (one file, or a per-day ZIP when they span days),
// its todos, and pictures of the page. Every failure is a toast; the page stays as it was.
import '../analyticsTexts'
import { ref } from 'vue'
import { appI18n } from '@/core/i18n/appI18n'
import { loggable } from '@/core/api/apiError'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { getUserTimezone } from '@/core/time/userTimezone'
import type { StoreRecord } from '@/features/capture/records/timeRecord.store'
import { useDailyReviewsStore } from '@/features/journal/dailyReviews.store'
import { reviewPlainText } from '@/features/journal/reviewHtml'
import { saveBlob } from '@/features/timeline/saveBlob'
import type { Todo } from '@/features/todos/todoTypes'
import { dateInZone } from '../analyticsPeriods'
import { PictureFailure, capturePage } from './pagePicture'
import { groupRecords, recordZipEntries, recordsFile, type RecordFormat } from './recordExports'
import { pictureFileName, recordFileName, recordZipName, todoFileName, todosCsv, todosJson } from './todoExports'

const FORMAT_NAME: Record<RecordFormat, string> = { csv: 'CSV', json: 'JSON', markdown: 'Markdown' }

const say = (key: string, values: Record<string, unknown> = {}) => appI18n.global.t(`analytics.export.${key}`, values)

const localeDate = (zone: string) => new Date().toLocaleDateString(undefined, { timeZone: zone })

export function useAnalyticsExport() {
  const reviewsStore = useDailyReviewsStore()
  /** The format waiting for "单文件导出" or "分批导出（ZIP）". */
  const choice = ref<RecordFormat | null>(null)
  const zipping = ref(false)
  let pending: { records: StoreRecord[]; label: string } | null = null

  async function reviewMap(records: readonly StoreRecord[], zone: string): Promise<Map<string, string>> {
    const days = records.map((r) => dateInZone(Date.parse(r.start_time), zone)).filter(Boolean).sort()
    const map = new Map<string, string>()
    if (days.length === 0) return map
    try {
      for (const review of await reviewsStore.loadReviewsInRange(days[0]!, days.at(-1)!)) {
        const text = (review.plainContent || reviewPlainText(review.content ?? '')).trim()
        if (text) map.set(review.date, text)
      }
    } catch (e) {
      console.error('Error loading the reviews for an export:', loggable(e))
    }
    return map
  }

  async function writeSingle(format: RecordFormat, records: StoreRecord[], label: string): Promise<void> {
    const zone = getUserTimezone()
    try {
      const groups = groupRecords(records, zone)
      const file = recordsFile(format, groups, await reviewMap(records, zone), zone, new Date())
      saveBlob(new Blob([file.content], { type: file.mime }), recordFileName(label, localeDate(zone), file.ext))
      NotificationManager.showSuccess(say('fileDone', { format: FORMAT_NAME[format] }))
    } catch (e) {
      console.error('Export failed:', loggable(e))
      NotificationManager.showError(say('failed'))
    }
  }

  async function writeZip(format: RecordFormat, records: StoreRecord[], label: string): Promise<void> {
    const zone = getUserTimezone()
    zipping.value = true
    try {
      const { default: JSZip } = await import('jszip')
      const zip = new JSZip()
      const entries = recordZipEntries(format, groupRecords(records, zone), await reviewMap(records, zone), zone, new Date())
      for (const entry of entries) zip.file(entry.name, entry.content)
      saveBlob(await zip.generateAsync({ type: 'blob' }), recordZipName(label))
      NotificationManager.showSuccess(say('zipDone', { format: FORMAT_NAME[format] }))
    } catch (e) {
      console.error('Batch export failed:', loggable(e))
      NotificationManager.showError(say('zipFailed'))
    } finally {
      zipping.value = false
    }
  }

  /** One file at once when the records fall on one day; otherwise the choice opens. */
  async function exportRecords(format: RecordFormat, records: StoreRecord[], label: string): Promise<void> {
    const zone = getUserTimezone()
    if (groupRecords(records, zone).length > 1) {
      pending = { records, label }
      choice.value = format
      return
    }
    await writeSingle(format, records, label)
  }

  async function choose(mode: 'single' | 'zip'): Promise<void> {
    const format = choice.value
    if (!format || !pending) return
    const { records, label } = pending
    if (mode === 'single') {
      choice.value = null
      await writeSingle(format, records, label)
    } else {
      await writeZip(format, records, label)
      choice.value = null
    }
  }

  function closeChoice(): void {
    if (!zipping.value) choice.value = null
  }

  function exportTodos(format: 'csv' | 'json', todos: Todo[], label: string): void {
    const zone = getUserTimezone()
    try {
      const content = format === 'csv' ? todosCsv(todos) : todosJson(todos, new Date())
      const type = format === 'csv' ? 'text/csv;charset=utf-8;' : 'application/json'
      saveBlob(new Blob([content], { type }), todoFileName(label, localeDate(zone), format))
      NotificationManager.showSuccess(say('todoFileDone', { format: format.toUpperCase() }))
    } catch (e) {
      console.error('Todo export failed:', loggable(e))
      NotificationManager.showError(say('failed'))
    }
  }

  async function exportPicture(kind: 'png' | 'pdf', label: string): Promise<void> {
    const name = kind.toUpperCase()
    NotificationManager.show({ type: 'info', message: say('pictureWorking', { kind: name }) })
    const date = new Date().toLocaleDateString('zh-CN', { timeZone: getUserTimezone() })
    try {
      await capturePage(kind, pictureFileName(label, date, kind))
      NotificationManager.showSuccess(say('pictureDone', { kind: name }))
    } catch (e) {
      console.error('Page picture failed:', loggable(e))
      const own = e instanceof Error && e.message ? e.message : ''
      NotificationManager.showError(
        e instanceof PictureFailure ? say('pictureFailed', { reason: e.message || say('unknownError') }) : own || say('kindFailed', { kind: name }),
      )
    }
  }

  return { choice, zipping, exportRecords, choose, closeChoice, exportTodos, exportPicture }
}
