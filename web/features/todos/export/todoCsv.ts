// The CSV export: UTF-8 with a byte-order mark so spreadsheet apps read the Chinese text.
// Cells are written as the user typed them: no formula-character prefix.
import { TODO_STATUS_LABELS } from '../todoTypes'

export interface ExportedTodo {
  title?: string | null
  status?: string | null
  taskDate?: string | null
  priority?: number | null
  tags?: string[] | null
  tag?: string | null
  completedAt?: string | null
}


const HEADER = ['任务', '状态', '日期', '优先级', '标签', '完成时间']

const quoted = (text: string) => `"${text.replace(/"/g, '""')}"`

export function exportTags(todo: ExportedTodo): string {
  const tags = (todo.tags ?? []).filter(Boolean)
  return (tags.length ? tags : todo.tag ? [todo.tag] : []).join(', ')
}

/** A time as a Chinese local date-time in the zone, "" when absent or unreadable. */
export function exportDateTime(value: string | null | undefined, zone: string): string {
  if (!value) return ''
  const date = new Date(value)
  return Number.isNaN(date.getTime()) ? '' : date.toLocaleString('zh-CN', { timeZone: zone, hour12: false })
}

export function exportStatus(status: string | null | undefined): string {
  return (status && TODO_STATUS_LABELS[status as keyof typeof TODO_STATUS_LABELS]) || status || ''
}

export function buildTodoCsv(todos: readonly ExportedTodo[], siteAddress: string, zone: string): string {
  const lines = todos.map((todo) =>
    [
      quoted(todo.title ?? ''),
      exportStatus(todo.status),
      todo.taskDate ?? '',
      String(todo.priority ?? 3),
      quoted(exportTags(todo)),
      exportDateTime(todo.completedAt, zone),
    ].join(','),
  )
  return `\uFEFF${[HEADER.join(','), ...lines, '', quoted(`来自溪笺 ${siteAddress}`)].join('\n')}\n`
}

export function exportFileName(rangeLabel: string, today: string, extension: 'csv'): string {
  return `${rangeLabel}待办-${today}.${extension}`
}
