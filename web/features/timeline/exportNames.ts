// Names and labels of the timeline's file exports.
import type { ListPeriod } from './listPeriods'

export type ExportFormat = 'markdown' | 'word' | 'pdf'

export const EXTENSIONS: Record<ExportFormat, string> = { markdown: 'markdown', word: 'doc', pdf: 'pdf' }
export const FORMAT_NAMES: Record<ExportFormat, string> = { markdown: 'Markdown', word: 'Word', pdf: 'PDF' }

/** `dateRange` of an export. */
export function exportLabel(period: ListPeriod): string {
  if (period === 'today') return '今日'
  if (period === 'week') return '本周'
  if (period === 'month') return '本月'
  if (period === 'all') return '全部'
  return '时间线'
}

export const goesToZip = (period: ListPeriod, format: ExportFormat) =>
  period !== 'today' && period !== 'yesterday' && format !== 'pdf'

export function zipDoneText(period: ListPeriod): string {
  const label = period === 'week' ? '本周' : period === 'month' ? '本月' : '批量'
  return `${label}批量导出成功！已生成ZIP文件`
}

// A theme like 「读书/写作」 would otherwise name a folder in the save dialog.
const UNSAFE = new Set([...'/\\:*?"<>|'])
export const fileSafe = (text: string) =>
  [...text].map((c) => (UNSAFE.has(c) || c.charCodeAt(0) < 32 ? '_' : c)).join('').trim()

/** Today in the Chinese locale of the zone, with "/" as "_" (2026_3_10). */
export const exportDate = (now: Date, zone: string) =>
  now.toLocaleDateString('zh-CN', { timeZone: zone }).replace(/\//g, '_')

export function exportFileName(period: ListPeriod, format: ExportFormat, date: string, theme: string | null): string {
  const ext = EXTENSIONS[format]
  if (period === 'today') {
    const safe = theme ? fileSafe(theme) : ''
    return safe ? `${safe}-${date}.${ext}` : `${date}-时间记录与复盘.${ext}`
  }
  return `${exportLabel(period)}完整报告-${date}.${ext}`
}
