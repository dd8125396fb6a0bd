// The printable page of an export; every cell is escaped.
import { exportDateTime, exportStatus, exportTags, type ExportedTodo } from './todoCsv'
import { escapeHtml } from '@/core/i18n/htmlMessage'

export function buildTodoPrintDocument(
  todos: readonly ExportedTodo[],
  rangeLabel: string,
  exportedAt: Date,
  siteAddress: string,
  zone: string,
): string {
  const title = `${rangeLabel}待办清单`
  const rows = todos
    .map((todo) =>
      [todo.title ?? '', exportStatus(todo.status), todo.taskDate ?? '', exportTags(todo), exportDateTime(todo.completedAt, zone)]
        .map((cell) => `<td>${escapeHtml(cell)}</td>`)
        .join(''),
    )
    .map((cells) => `<tr>${cells}</tr>`)
    .join('\n')
  return `<!doctype html>
<html lang="zh-CN"><head><meta charset="utf-8"><title>${escapeHtml(title)}</title>
<style>
body{font-family:system-ui,sans-serif;margin:32px;color:#1f2937}
h1{font-size:22px;margin:0 0 4px}
.meta{color:#6b7280;font-size:13px;margin-bottom:16px}
table{width:100%;border-collapse:collapse;font-size:13px}
th,td{border:1px solid #e5e7eb;padding:6px 8px;text-align:left;vertical-align:top}
th{background:#f9fafb}
footer{margin-top:24px;color:#9ca3af;font-size:12px}
</style></head><body>
<h1>${escapeHtml(title)}</h1>
<div class="meta">导出时间：${escapeHtml(exportDateTime(exportedAt.toISOString(), zone))} · 共 ${todos.length} 条</div>
<table><thead><tr><th>任务</th><th>状态</th><th>日期</th><th>标签</th><th>完成时间</th></tr></thead>
<tbody>
${rows}
</tbody></table>
<footer>溪笺 · ${escapeHtml(siteAddress)}</footer>
</body></html>`
}
