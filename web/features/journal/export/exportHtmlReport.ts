// The HTML report of an export: the HTML page, the body of the Word document and of the printed PDF.
import { escapeHtml } from '@/core/i18n/htmlMessage'
import type { ExportData } from './exportData'
import { cleanHTMLForExport } from './exportHtmlClean'
import { dayTitle, groupDays, levelName, recordMinutes, reportTitle, totalMinutes, wallOf } from './exportDays'

export const REPORT_STYLE = `<style>
body { font-family: "Microsoft YaHei", "PingFang SC", sans-serif; font-size: 12pt; line-height: 1.7; color: #222; margin: 0; padding: 2.5cm 3cm; }
.header { text-align: center; border-bottom: 2px solid #333; padding-bottom: 12px; margin-bottom: 24px; }
.header h1 { font-size: 20pt; margin: 0 0 6px; }
.subtitle { color: #666; margin-bottom: 6px; }
.meta-info { color: #666; font-size: 10pt; }
.day-section { margin-bottom: 28px; }
.page-break { page-break-before: always; break-before: page; }
.day-title { font-size: 15pt; border-bottom: 1px solid #ccc; padding-bottom: 4px; margin: 0 0 8px; }
.day-subtitle { color: #777; font-style: italic; margin-bottom: 10px; }
.section-title { font-weight: bold; margin: 14px 0 6px; }
.summary-info { color: #555; margin-bottom: 8px; }
.time-record { background: #f5f5f5; border-left: 4px solid #4a7bd0; padding: 6px 10px; margin-bottom: 6px; page-break-inside: avoid; break-inside: avoid; }
.time-record-header { font-weight: bold; color: #333; }
.time-record-tags .tag { display: inline-block; background: #e4ecfa; color: #345; border-radius: 3px; padding: 0 6px; margin-right: 4px; font-size: 9pt; }
.review-content { border: 1px solid #ddd; border-radius: 4px; padding: 10px 12px; page-break-inside: avoid; break-inside: avoid; }
.review-content img { max-width: 100%; height: auto; }
.review-content blockquote { border-left: 4px solid #ccc; margin: 8px 0; padding: 2px 10px; color: #555; }
.review-meta { color: #888; font-size: 10pt; margin-top: 6px; }
@media print { body { padding: 2.5cm; font-size: 11pt; } }
</style>`

export function htmlReport(data: ExportData, full: boolean): string {
  const days = groupDays(data)
  const title = escapeHtml(reportTitle(days))
  const single = days.length === 1 && days[0]!.theme ? days[0]! : null
  const parts = [
    '<div class="header">',
    `<h1>${title}</h1>`,
    single ? `<div class="subtitle">${escapeHtml(single.key)} · 时间记录与复盘</div>` : '',
    '<div class="meta-info">',
    `<div>导出时间：${escapeHtml(data.exportTime)}</div>`,
    `<div>时间范围：${escapeHtml(data.dateRange)}</div>`,
    `<div>时间记录：${data.totalRecords} 条 | 复盘笔记：${data.totalReviews} 篇</div>`,
    '</div></div>',
  ]
  days.forEach((day, i) => {
    parts.push(`<div class="day-section${i > 0 ? ' page-break' : ''}">`, `<h2 class="day-title">${escapeHtml(dayTitle(day))}</h2>`)
    if (day.theme) parts.push(`<div class="day-subtitle">${escapeHtml(day.theme.theme)} · ${levelName(day.theme.level)}</div>`)
    if (day.records.length) {
      const { hours, minutes } = totalMinutes(day.records)
      parts.push('<div class="section-title">⏰ 时间记录</div>', `<div class="summary-info">当日总时长：${hours} 小时 ${minutes} 分钟</div>`)
      for (const r of day.records) {
        const tags = r.tags?.length ? `<div class="time-record-tags">${r.tags.map((t) => `<span class="tag">${escapeHtml(t)}</span>`).join('')}</div>` : ''
        parts.push(
          '<div class="time-record">',
          `<div class="time-record-header">${wallOf(r.start_time).time} - ${wallOf(r.end_time).time} (${recordMinutes(r)}分钟)</div>`,
          `<div class="time-record-content">${escapeHtml(r.content ?? '')}</div>`,
          tags,
          '</div>',
        )
      }
    }
    if (day.review) {
      parts.push(
        '<div class="section-title">📝 复盘笔记</div>',
        `<div class="review-content">${cleanHTMLForExport(day.review.content ?? '')}<div class="review-meta">字数：${day.review.wordCount ?? 0} 字</div></div>`,
      )
    }
    parts.push('</div>')
  })
  const body = parts.filter(Boolean).join('\n')
  if (!full) return `${REPORT_STYLE}\n${body}`
  return `<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="UTF-8">
<meta name="viewport" content="width=device-width, initial-scale=1.0">
<title>时间记录与复盘报告</title>
${REPORT_STYLE}
</head>
<body>
${body}
</body>
</html>`
}
