// Exports from the archive: one entry, a selection or a range, always as imprint documents. Entries
// known only by summary get their content first, ten at a time, so no export comes out empty.
import '../journalTexts'
import { ref } from 'vue'
import { appI18n } from '@/core/i18n/appI18n'
import { ActivityType, logActivity } from '@/core/activity/activityLog'
import { NotificationManager } from '@/core/notifications/NotificationManager'
import { getUserTimezone } from '@/core/time/userTimezone'
import { useDayThemeStore } from '../dayTheme.store'
import { exportBatchToZip, exportUnifiedMarkdown, exportUnifiedPDF, exportUnifiedWord } from '../export/unifiedExport'
import { mondayOf } from '../weekly/weekMath'
import type { ArchiveEntry } from './archiveEntries'
import { entriesInRange, imprintExportData, rangeOfDates, RANGE_LABELS, type ArchiveRange } from './archiveExportData'
import type { ArchiveList } from './useArchiveList'

export type EntryFormat = 'pdf' | 'word' | 'markdown'
const FORMAT_NAMES: Record<EntryFormat, string> = { pdf: 'PDF', word: 'Word', markdown: 'Markdown' }
const EXTENSIONS: Record<EntryFormat, string> = { pdf: 'pdf', word: 'doc', markdown: 'md' }
const { t } = appI18n.global

export function useArchiveExports(archive: ArchiveList, today: () => string, dateLocale: () => string) {
  const themes = useDayThemeStore()
  const exporting = ref(false)
  const themeOf = (date: string) => themes.getThemeInfoByDate(date)
  const now = () => new Date().toLocaleString(dateLocale(), { timeZone: getUserTimezone() })

  async function run(work: () => Promise<string>, activity: Record<string, unknown>): Promise<boolean> {
    if (exporting.value) return false
    exporting.value = true
    try {
      NotificationManager.showSuccess(await work())
      logActivity(ActivityType.EXPORT_DATA, { feature: 'imprint', ...activity })
      return true
    } catch (e) {
      console.error('Archive export failed:', e instanceof Error ? e.message : e)
      NotificationManager.showError(t('diary.export.failed'))
      return false
    } finally {
      exporting.value = false
    }
  }

  const exportEntry = (entry: ArchiveEntry, format: EntryFormat) =>
    run(async () => {
      const [full] = await archive.ensureContents([entry.date])
      if (!full) throw new Error(`no review of ${entry.date} to export`)
      const data = imprintExportData([full], themeOf, entry.date, now())
      const name = `印记_${entry.date}.${EXTENSIONS[format]}`
      if (format === 'pdf') await exportUnifiedPDF(data, name)
      else if (format === 'word') await exportUnifiedWord(data, name)
      else await exportUnifiedMarkdown(data, name)
      return t('diary.export.fileDone', { format: FORMAT_NAMES[format] })
    }, { format, scope: 'single', itemCount: 1 })

  async function exportMany(entries: ArchiveEntry[], format: EntryFormat, dateRange: string, pdfName: string, period: string): Promise<string> {
    if (entries.length === 0) throw new Error('no reviews to export')
    const data = imprintExportData(entries, themeOf, dateRange, now())
    if (format === 'pdf') {
      await exportUnifiedPDF(data, pdfName)
      return t('diary.export.pdfDone')
    }
    await exportBatchToZip(data, format)
    return t('diary.export.zipDone', { period })
  }

  const exportSelection = (dates: readonly string[], format: EntryFormat) =>
    run(async () => {
      const entries = await archive.ensureContents(dates)
      return exportMany(entries, format, rangeOfDates(dates), '批量印记导出.pdf', t('diary.export.entryCount', { count: entries.length }))
    }, { format, scope: 'selected', itemCount: dates.length })

  async function exportRange(range: ArchiveRange, format: EntryFormat): Promise<boolean> {
    const label = RANGE_LABELS[range]
    const picked = entriesInRange(archive.entries.value, range, today(), mondayOf(today()))
    if (picked.length === 0) {
      NotificationManager.showWarning(t('diary.export.emptyRange'))
      return false
    }
    return run(async () => {
      const entries = await archive.ensureContents(picked.map((e) => e.date))
      return exportMany(entries, format, label, `印记_${label}.pdf`, t('diary.export.rangeCount', { label: t(`diary.export.ranges.${range}`), count: entries.length }))
    }, { format, scope: range, itemCount: picked.length })
  }

  return { exporting, exportEntry, exportSelection, exportRange }
}
