// The six export entries. This module and the libraries it needs (jsPDF, html2canvas, JSZip) load only
// when the first export runs (see unifiedExport.ts).
import html2canvas from 'html2canvas'
import { jsPDF } from 'jspdf'
import JSZip from 'jszip'
import { getUserTimezone } from '@/core/time/userTimezone'
import type { ExportData, ZipFormat } from './exportData'
import { groupDays, recordMinutes, wallOf } from './exportDays'
import { htmlReport } from './exportHtmlReport'
import { markdownReport } from './exportMarkdown'
import { htmlName, jsonName, markdownName, pdfName, singleDayFilename, wordName, zipName } from './exportNames'
import { wrapImprintForWord, wrapReportForWord } from './exportWord'
import { downloadFile } from './downloadFile'
import { imprintDocument } from './imprintDocument'
import { convertImprintHTMLToPDF, PDF_FAILED } from './imprintPdf'

const WORD_TYPE = 'application/msword;charset=utf-8'
const isImprint = (data: ExportData) => data.documentKind === 'imprint'

function wordDocument(data: ExportData): string {
  return isImprint(data) ? wrapImprintForWord(imprintDocument(data, true)) : wrapReportForWord(htmlReport(data, false))
}

const fullHtml = (data: ExportData) => (isImprint(data) ? imprintDocument(data, true) : htmlReport(data, true))

function printReport(data: ExportData): void {
  const page = window.open('', '_blank')
  if (!page) throw new Error('无法打开打印窗口，请检查浏览器弹窗设置')
  page.document.write(htmlReport(data, false))
  page.document.close()
  const print = () => {
    page.focus()
    page.print()
  }
  page.addEventListener('afterprint', () => page.close())
  if (page.document.readyState === 'complete') print()
  else page.addEventListener('load', print, { once: true })
}

export function exportJsonText(data: ExportData): string {
  const zone = getUserTimezone()
  return JSON.stringify({
    exportInfo: { exportTime: data.exportTime, dateRange: data.dateRange, totalRecords: data.totalRecords, totalReviews: data.totalReviews },
    timeRecords: data.timeRecords.map((r) => ({
      id: r.id,
      date: new Date(`${wallOf(r.start_time, zone).date}T00:00:00Z`).toLocaleDateString('zh-CN', { timeZone: 'UTC' }),
      startTime: r.start_time, endTime: r.end_time, content: r.content, tags: r.tags, duration: recordMinutes(r),
    })),
    reviews: data.reviews.map((r) => ({
      date: r.date, content: r.content, plainContent: r.plainContent, wordCount: r.wordCount, createdAt: r.createdAt, updatedAt: r.updatedAt,
    })),
  }, null, 2)
}

/** The ZIP of one file per day, as a Blob. */
export async function batchZip(data: ExportData, format: ZipFormat): Promise<Blob> {
  if (!['markdown', 'word', 'html'].includes(format)) throw new Error(`不支持的批量导出格式: ${format}`)
  const zip = new JSZip()
  for (const day of groupDays(data)) {
    const one: ExportData = {
      timeRecords: day.records, reviews: day.review ? [day.review] : [], themes: data.themes, dateRange: day.key,
      exportTime: data.exportTime, totalRecords: day.records.length, totalReviews: day.review ? 1 : 0, documentKind: data.documentKind,
    }
    const content = format === 'markdown' ? markdownReport(one) : format === 'word' ? wordDocument(one) : fullHtml(one)
    zip.file(singleDayFilename(day.key, day.theme?.theme ?? null, format, isImprint(data)), content)
  }
  return zip.generateAsync({ type: 'blob' })
}

export const UnifiedExporter = {
  async exportUnifiedMarkdown(data: ExportData, name?: string): Promise<void> {
    downloadFile(markdownReport(data), name ?? markdownName(data), 'text/markdown;charset=utf-8')
  },
  async exportUnifiedWord(data: ExportData, name?: string): Promise<void> {
    let content: string
    try {
      content = wordDocument(data)
    } catch (e) {
      throw new Error('Word导出失败，请重试', { cause: e })
    }
    downloadFile(content, name ?? wordName(data), WORD_TYPE)
  },
  async exportUnifiedPDF(data: ExportData, name?: string): Promise<void> {
    if (isImprint(data)) {
      const blob = await convertImprintHTMLToPDF(imprintDocument(data, true), { jsPDF, html2canvas })
      downloadFile(blob, name ?? pdfName(data), 'application/pdf')
      return
    }
    try {
      printReport(data)
    } catch (e) {
      if (e instanceof Error && e.message.startsWith('无法打开')) throw e
      throw new Error(PDF_FAILED, { cause: e })
    }
  },
  async exportUnifiedJSON(data: ExportData, name?: string): Promise<void> {
    downloadFile(exportJsonText(data), name ?? jsonName(data), 'application/json')
  },
  async exportUnifiedHTML(data: ExportData, name?: string): Promise<void> {
    downloadFile(fullHtml(data), name ?? htmlName(data), 'text/html;charset=utf-8')
  },
  async exportBatchToZip(data: ExportData, format: ZipFormat, name?: string): Promise<void> {
    const blob = await batchZip(data, format)
    const today = new Date().toLocaleDateString('zh-CN', { timeZone: getUserTimezone() })
    downloadFile(blob, name ?? zipName(data, today), 'application/zip')
  },
}
