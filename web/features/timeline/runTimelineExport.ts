// Builds the export of a list period: its records, non-blank reviews and day themes, one file or a ZIP.
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { getUserTimezone } from '@/core/time/userTimezone'
import { addDays } from '@/core/time/calendarMath'
import type { StoreRecord } from '@/features/capture/records/recordWire'
import { useDailyReviewsStore } from '@/features/journal/dailyReviews.store'
import { useDayThemeStore } from '@/features/journal/dayTheme.store'
import { exportDate, exportFileName, exportLabel, FORMAT_NAMES, goesToZip, zipDoneText, type ExportFormat } from './exportNames'
import type { ListPeriod } from './listPeriods'
import {
  exportBatchToZip, exportUnifiedMarkdown, exportUnifiedPDF, exportUnifiedWord, type ExportData as UnifiedExportData,
} from '@/features/journal/export/unifiedExport'

export function datesBetween(from: string, to: string): string[] {
  const dates: string[] = []
  for (let d = from; d && d <= to; d = addDays(d, 1)) dates.push(d)
  return dates
}

export async function runTimelineExport(period: ListPeriod, format: ExportFormat, records: readonly StoreRecord[], from: string, to: string, today: string): Promise<void> {
  const reviewsStore = useDailyReviewsStore()
  const themeStore = useDayThemeStore()
  const zone = getUserTimezone()
  try {
    const dates = datesBetween(from, to)
    await reviewsStore.preloadReviews(dates)
    try {
      await themeStore.fetchThemeRange(from, to)
    } catch {
      // an export without themes is still an export
    }
    const reviews = dates
      .map((date) => {
        const review = reviewsStore.getReviewByDate(date)
        return { date, content: review?.content ?? '', plainContent: review?.plainContent, wordCount: review?.wordCount }
      })
      .filter((r) => r.content.trim() !== '')
    const themes: UnifiedExportData['themes'] = {}
    for (const date of dates) {
      const info = themeStore.getThemeInfoByDate(date)
      if (info?.theme) (themes as Record<string, { theme: string; level: number | null }>)[date] = { theme: info.theme, level: info.level }
    }
    const data: UnifiedExportData = {
      timeRecords: records, reviews, themes, dateRange: exportLabel(period), exportTime: new Date().toLocaleString('zh-CN', { timeZone: zone }),
      totalRecords: records.length, totalReviews: reviews.length,
    }
    const date = exportDate(new Date(), zone)
    const name = exportFileName(period, format, date, themeStore.getThemeByDate(today))
    if (goesToZip(period, format)) {
      await exportBatchToZip(data, format === 'word' ? 'word' : 'markdown', name.replace(/\.[a-z]+$/, '.zip'))
      NotificationManager.showSuccess(zipDoneText(period))
      return
    }
    if (format === 'markdown') await exportUnifiedMarkdown(data, name)
    else if (format === 'word') await exportUnifiedWord(data, name)
    else await exportUnifiedPDF(data, name)
    NotificationManager.showSuccess(`${FORMAT_NAMES[format]}文件导出成功！`)
  } catch (e) {
    console.error('Export failed:', e instanceof Error ? e.message : e)
    NotificationManager.showError('导出失败，请重试')
  }
}
