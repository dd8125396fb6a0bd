// The period's todos as CSV (RFC 4180 quoting) or JSON, and the export file names.
import '../analyticsTexts'
import { appI18n } from '@/core/i18n/appI18n'
import type { Todo } from '@/features/todos/todoTypes'

const STATUS: Record<string, string> = { completed: '已完成', 'in-progress': '进行中', cancelled: '已取消' }
const HEADINGS = ['任务标题', '状态', '优先级', '预估时间(小时)', '实际时间(小时)', '任务日期', '完成时间', '标签', '描述']

/** A field quoted only when it holds a comma, a quote or a line break. */
export function csvField(value: unknown): string {
  const text = value === null || value === undefined ? '' : String(value)
  return /[",\r\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text
}

export function todosCsv(todos: readonly Todo[]): string {
  const rows = todos.map((t) => [
    t.title, STATUS[t.status] ?? '待办', t.priority ?? 3, t.estimatedTime, t.actualTime, t.taskDate, t.completedAt,
    (t.tags ?? []).join(', '), t.description,
  ].map(csvField).join(','))
  return [HEADINGS.join(','), ...rows].join('\n')
}

export function todosJson(todos: readonly Todo[], now: Date): string {
  return JSON.stringify({ exportDate: now.toISOString(), recordsCount: todos.length, records: todos }, null, 2)
}

export const recordFileName = (periodLabel: string, date: string, ext: string) => `时间记录-${periodLabel}-${date}.${ext}`
export const recordZipName = (periodLabel: string) =>
  `${appI18n.global.t('analytics.filenames.timeRecord')}-${periodLabel}${appI18n.global.t('analytics.filenames.batchSuffix')}.zip`
export const todoFileName = (periodLabel: string, date: string, ext: string) =>
  `${appI18n.global.t('analytics.filenames.todo')}-${periodLabel}-${date}.${ext}`
export const pictureFileName = (periodLabel: string, date: string, ext: 'png' | 'pdf') => `时间统计报告-${periodLabel}-${date}.${ext}`
