// Default names of exported files.
import { fileSafe } from '@/features/timeline/exportNames'
import type { ExportData, ZipFormat } from './exportData'

const BASE = '时间记录与复盘-'
const ofKind = (data: ExportData) => (data.documentKind === 'imprint' ? '印记-' : BASE)

export const markdownName = (data: ExportData) => `${BASE}${data.dateRange}.md`
export const wordName = (data: ExportData) => `${ofKind(data)}${data.dateRange}.doc`
export const pdfName = (data: ExportData) => `${ofKind(data)}${data.dateRange}.pdf`
export const jsonName = (data: ExportData) => `${BASE}${data.dateRange}.json`
export const htmlName = (data: ExportData) => `${BASE}${data.dateRange}.html`

/** `dateRange` + "批量导出-" + today's zh-CN date with "_" for "/". */
export function zipName(data: ExportData, today: string): string {
  return `${data.dateRange}批量导出-${today.replace(/\//g, '_')}.zip`
}

/** One day's file in a ZIP: "主题-2025_3_5.markdown" or "2025_3_5-时间记录与复盘.markdown". */
export function singleDayFilename(key: string, theme: string | null, format: ZipFormat, imprint: boolean): string {
  const day = key.replace(/\//g, '_')
  const safeTheme = theme ? fileSafe(theme) : ''
  const stem = safeTheme ? `${safeTheme}-${day}` : `${day}-${imprint ? '印记' : '时间记录与复盘'}`
  return `${stem}.${format === 'word' ? 'doc' : format}`
}
