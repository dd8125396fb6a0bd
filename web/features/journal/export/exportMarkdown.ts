// The Markdown report of an export.
import type { ExportData } from './exportData'
import { convertHTMLToMarkdown } from './exportHtmlClean'
import { dayTitle, groupDays, levelName, recordMinutes, reportTitle, totalMinutes, wallOf } from './exportDays'

export function markdownReport(data: ExportData): string {
  const days = groupDays(data)
  const lines = [
    `# ${reportTitle(days)}`, '',
    `**导出时间**: ${data.exportTime}`,
    `**时间范围**: ${data.dateRange}`,
    `**时间记录**: ${data.totalRecords} 条`,
    `**复盘笔记**: ${data.totalReviews} 篇`, '',
  ]
  for (const day of days) {
    lines.push(`## ${dayTitle(day)}`, '')
    if (day.theme) lines.push(`*${day.theme.theme} · ${levelName(day.theme.level)}*`, '')
    if (day.records.length) {
      const { hours, minutes } = totalMinutes(day.records)
      lines.push('### ⏰ 时间记录', '', `**当日总时长**: ${hours}小时${minutes}分钟`, '')
      for (const r of day.records) {
        lines.push(`- **${wallOf(r.start_time).time} - ${wallOf(r.end_time).time}** (${recordMinutes(r)}分钟)`, `  ${r.content}`)
        if (r.tags?.length) lines.push(`  标签: ${r.tags.map((t) => `\`${t}\``).join(', ')}`)
        lines.push('')
      }
    }
    if (day.review) {
      lines.push('### 📝 复盘笔记', '', convertHTMLToMarkdown(day.review.content ?? ''), '', `**字数**: ${day.review.wordCount ?? 0} 字`, '')
    }
    lines.push('---', '')
  }
  return lines.join('\n')
}
