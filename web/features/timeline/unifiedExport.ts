// A thin form of the journal's unified export, with its names and types, until the full one lands:
// Markdown inside every format, days zipped together by JSZip.
import JSZip from 'jszip'
import { getUserTimezone } from '@/core/time/userTimezone'
import { isoToZoneLocal } from '@/core/time/zoneConversion'
import { startDate } from '@/features/capture/records/recordOrder'
import type { StoreRecord } from '@/features/capture/records/recordWire'
import { saveBlob } from './saveBlob'

export interface UnifiedExportData {
  timeRecords: readonly StoreRecord[]
  reviews: ReadonlyArray<{ date: string; content: string }>
  themes: Readonly<Record<string, { theme: string; level: number | null }>>
  dateRange: string
  exportTime: string
  totalRecords: number
  totalReviews: number
}

function dayMarkdown(date: string, data: UnifiedExportData): string {
  const zone = getUserTimezone()
  const lines = [`## ${date}${data.themes[date]?.theme ? ` · ${data.themes[date]!.theme}` : ''}`, '']
  const records = data.timeRecords.filter((r) => startDate(r, zone) === date).sort((a, b) => (a.start_time < b.start_time ? -1 : 1))
  for (const r of records) {
    lines.push(`- ${isoToZoneLocal(r.start_time, zone).slice(11)}-${isoToZoneLocal(r.end_time, zone).slice(11)} ${r.content}`)
  }
  const review = data.reviews.find((v) => v.date === date)
  if (review) lines.push('', '### 复盘', '', review.content)
  return lines.join('\n')
}

function datesOf(data: UnifiedExportData): string[] {
  const zone = getUserTimezone()
  const dates = new Set([...data.timeRecords.map((r) => startDate(r, zone)), ...data.reviews.map((r) => r.date)])
  return [...dates].filter(Boolean).sort()
}

export function unifiedMarkdown(data: UnifiedExportData): string {
  const head = [`# ${data.dateRange}时间记录与复盘`, '', `导出时间：${data.exportTime}`, `记录 ${data.totalRecords} 条 · 复盘 ${data.totalReviews} 篇`, '']
  return [...head, ...datesOf(data).map((d) => dayMarkdown(d, data))].join('\n\n')
}

const escapeXml = (text: string) => text.replace(/[<>&"']/g, (c) => `&#${c.charCodeAt(0)};`)

async function markdownDocx(markdown: string): Promise<Blob> {
  const zip = new JSZip()
  const paragraphs = markdown.split('\n').map((l) => `<w:p><w:r><w:t xml:space="preserve">${escapeXml(l)}</w:t></w:r></w:p>`).join('')
  zip.file('[Content_Types].xml', '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>')
  zip.file('_rels/.rels', '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>')
  zip.file('word/document.xml', `<?xml version="1.0" encoding="UTF-8"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>${paragraphs}</w:body></w:document>`)
  return zip.generateAsync({ type: 'blob', mimeType: 'application/vnd.openxmlformats-officedocument.wordprocessingml.document' })
}

export async function exportUnifiedMarkdown(data: UnifiedExportData, fileName: string): Promise<void> {
  saveBlob(new Blob([unifiedMarkdown(data)], { type: 'text/markdown;charset=utf-8' }), fileName)
}

export async function exportUnifiedWord(data: UnifiedExportData, fileName: string): Promise<void> {
  saveBlob(await markdownDocx(unifiedMarkdown(data)), fileName)
}

/** The print dialog saves the PDF; the file name becomes the page title. */
export async function exportUnifiedPDF(data: UnifiedExportData, fileName: string): Promise<void> {
  const page = window.open('', '_blank')
  if (!page) throw new Error('无法打开打印窗口')
  const body = escapeXml(unifiedMarkdown(data)).replace(/\n/g, '<br>')
  page.document.write(`<!doctype html><meta charset="utf-8"><title>${escapeXml(fileName)}</title><body>${body}</body>`)
  page.document.close()
  page.print()
}

/** One file per day in one ZIP. */
export async function exportBatchToZip(data: UnifiedExportData, format: 'markdown' | 'word', fileName: string): Promise<void> {
  const zip = new JSZip()
  for (const date of datesOf(data)) {
    const markdown = dayMarkdown(date, data)
    if (format === 'word') zip.file(`${date}.docx`, await markdownDocx(markdown))
    else zip.file(`${date}.markdown`, markdown)
  }
  saveBlob(await zip.generateAsync({ type: 'blob' }), fileName)
}
