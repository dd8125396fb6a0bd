// The partners' conversion summary: which answers count, the rates and the advice lines.

export interface Growth {
  landingVisitors: number
  ctaVisitors: number
  signups: number
  activated: number
  matured: number
  week2: number
  sourceLimit?: number
  sources: { source: string; signups: number; activated: number }[]
}

export interface ConversionSummary {
  days: number
  generatedAt: string
  growth: Growth
}

const finite = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v)
export const UNLINKED_SOURCE = 'App / 小程序 / 未关联'
export const MAX_SOURCES = 15

/** The summary when it answers the requested range and is consistent; null otherwise. */
export function acceptSummary(data: unknown, requestedDays: number): ConversionSummary | null {
  const d = (data ?? {}) as Partial<ConversionSummary>
  if (d.days !== requestedDays || typeof d.generatedAt !== 'string' || !Number.isFinite(Date.parse(d.generatedAt))) return null
  const g = d.growth as Partial<Growth> | undefined
  if (!g) return null
  const numbers = [g.landingVisitors, g.ctaVisitors, g.signups, g.activated, g.matured, g.week2]
  if (!numbers.every(finite)) return null
  const { signups, activated, matured, week2 } = g as Growth
  if (activated > signups || week2 > matured || matured > signups) return null
  if (!Array.isArray(g.sources) || g.sources.length > MAX_SOURCES) return null
  if (!g.sources.every(s => typeof s?.source === 'string' && finite(s.signups) && finite(s.activated) && s.activated <= s.signups)) return null
  return d as ConversionSummary
}

export function rateText(a: number, b: number): string {
  return b > 0 ? `${((a / b) * 100).toFixed(1)}%` : '—'
}

export const NO_GAP_LINE = '本期汇总未发现明显的样本缺口。'

export function adviceLines(g: Growth): string[] {
  const lines: string[] = []
  if (g.signups < 20) lines.push('注册样本少于 20 人，先核对渠道与新用户首条记录流程，不宜据此下转化结论。')
  else if (g.signups - g.activated > 0) lines.push(`有 ${g.signups - g.activated} 位本期注册用户尚未留下记录。优先检查首条记录引导、示例和保存反馈，再验证改版效果。`)
  if (g.matured < 20) lines.push('注册满 14 天的样本不足 20 人，先等待观察窗口；不要把尚未成熟的用户算作流失。')
  else if (g.matured - g.week2 > 0) lines.push(`成熟样本中 ${g.matured - g.week2} 人未在第 2 周记录。可结合已有反馈，验证日常使用价值；此指标不等于已卸载。`)
  if (g.sources.some(s => s.source === UNLINKED_SOURCE && s.signups > 0)) {
    lines.push('部分注册来源未关联网页访问，不能据此区分 iOS、安卓、小程序，也不能拿全端注册数除以网页访客数。')
  }
  return lines.length ? lines : [NO_GAP_LINE]
}
