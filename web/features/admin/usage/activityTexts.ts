// Texts of the user-behaviour tab: relative times, day labels and the detail line of an activity.

const MINUTE = 60_000
const HOUR = 60 * MINUTE
const DAY = 24 * HOUR

export function relativeTime(at: string, now: number): string {
  const t = Date.parse(at)
  if (!Number.isFinite(t)) return ''
  const ago = now - t
  if (ago < MINUTE) return '刚刚'
  if (ago < HOUR) return `${Math.floor(ago / MINUTE)}分钟前`
  if (ago < DAY) return `${Math.floor(ago / HOUR)}小时前`
  if (ago < 7 * DAY) return `${Math.floor(ago / DAY)}天前`
  return new Date(t).toLocaleString('zh-CN', { hour12: false })
}

function localMidnight(ms: number): number {
  const d = new Date(ms)
  return new Date(d.getFullYear(), d.getMonth(), d.getDate()).getTime()
}

export function dayLabel(at: string, now: number): string {
  const t = Date.parse(at)
  if (!Number.isFinite(t)) return ''
  const days = Math.round((localMidnight(now) - localMidnight(t)) / DAY)
  if (days <= 0) return '今天'
  if (days === 1) return '昨天'
  if (days < 7) return `${days}天前`
  const d = new Date(t)
  return `${d.getMonth() + 1}月${d.getDate()}日`
}

const FORMATS: Record<string, string> = { pdf: 'PDF', word: 'Word', markdown: 'Markdown' }
const SCOPES: Record<string, string> = { single: '单篇', selected: '所选内容', week: '按周', month: '按月', year: '按年', all: '全部' }

function detailObject(detail: unknown): Record<string, unknown> | null {
  if (typeof detail === 'string') {
    try {
      const parsed: unknown = JSON.parse(detail)
      return parsed !== null && typeof parsed === 'object' ? (parsed as Record<string, unknown>) : null
    } catch {
      return null
    }
  }
  return detail !== null && typeof detail === 'object' ? (detail as Record<string, unknown>) : null
}

const has = (v: unknown) => v !== undefined && v !== null && v !== ''

export function activityDetail(type: string, detail: unknown): string {
  const d = detailObject(detail)
  if (!d) return ''
  const parts: string[] = []
  switch (type) {
    case 'feature_usage':
      if (has(d.templateName)) parts.push(`模板：${d.templateName}`)
      if (has(d.viewName)) parts.push(`视图：${d.viewName}`)
      if (has(d.tagCount)) parts.push(`${d.tagCount} 个标签`)
      if (d.result === 'failed') parts.push('执行失败')
      break
    case 'create_review':
      if (has(d.date)) parts.push(String(d.date))
      if (has(d.wordCount)) parts.push(`${d.wordCount} 字`)
      break
    case 'create_weekly_journal':
    case 'publish_weekly_journal':
      if (has(d.weekStart)) parts.push(`周起始 ${d.weekStart}`)
      if (has(d.wordCount)) parts.push(`${d.wordCount} 字`)
      if (type === 'publish_weekly_journal' && has(d.score)) parts.push(`评分 ${d.score}`)
      break
    case 'export_data':
      if (d.feature !== 'imprint') break
      parts.push('印记')
      if (has(d.format)) parts.push(FORMATS[String(d.format)] ?? String(d.format))
      if (has(d.scope)) parts.push(SCOPES[String(d.scope)] ?? String(d.scope))
      if (has(d.itemCount)) parts.push(`${d.itemCount} 篇`)
      break
    case 'create_todo':
      if (has(d.taskDate)) parts.push(`任务日期 ${d.taskDate}`)
      break
    case 'complete_todo':
      if (has(d.actualTime)) parts.push(`实际用时 ${d.actualTime} 分钟`)
      break
  }
  return parts.join(' · ')
}

export function featureShare(count: number, total: number): string {
  return total > 0 ? ((count / total) * 100).toFixed(1) : '0'
}

const ICONS: Record<string, string> = {
  login: 'bi-box-arrow-in-right', create_record: 'bi-clock-history', create_todo: 'bi-check2-square',
  complete_todo: 'bi-check2-circle', create_review: 'bi-journal-text', create_weekly_journal: 'bi-journal-richtext',
  publish_weekly_journal: 'bi-send', export_data: 'bi-download', feature_usage: 'bi-lightning',
}

export function activityIcon(type: string): string {
  return ICONS[type] ?? 'bi-activity'
}
