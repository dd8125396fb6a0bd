// The attention list: what needs action, built from GET /admin/attention, ordered bad → ok.
import { aiFeatureLabel } from './aiFeatureLabels'

export type Tone = 'bad' | 'warn' | 'info' | 'ok'

export interface AttentionItem {
  tone: Tone
  title: string
  detail: string
  tab?: string
  action?: string
}

export interface AttentionAnswer {
  feedback?: { pending?: number; processing?: number; oldestOpen?: string | null }
  signups?: { thisMonth?: number; lastMonthSameDay?: number }
  ai?: {
    features24h?: { featureType?: string; calls?: number; failed?: number }[]
    calls24h?: number
    failed24h?: number
    monthCost?: number
    lastMonthCost?: number
  }
}

const TONE_ORDER: Tone[] = ['bad', 'warn', 'info', 'ok']
const num = (value: unknown) => (Number.isFinite(Number(value)) ? Number(value) : 0)
const DAY_MS = 86_400_000

function feedbackItem(feedback: AttentionAnswer['feedback'], now: number): AttentionItem {
  const pending = num(feedback?.pending)
  const processing = num(feedback?.processing)
  const open = pending + processing
  if (open <= 0) return { tone: 'ok', title: '反馈都已处理', detail: '没有待处理或处理中的反馈' }
  let detail = `待处理 ${pending} · 处理中 ${processing}`
  const oldest = feedback?.oldestOpen ? Date.parse(feedback.oldestOpen) : NaN
  if (Number.isFinite(oldest)) detail += ` · 最早一条已 ${Math.max(0, Math.floor((now - oldest) / DAY_MS))} 天`
  return { tone: pending > 0 ? 'bad' : 'warn', title: `${open} 条反馈未处理完`, detail, tab: 'feedback', action: '去处理' }
}

function signupItem(signups: AttentionAnswer['signups'], owner: boolean): AttentionItem | null {
  const last = num(signups?.lastMonthSameDay)
  if (last <= 0) return null
  const thisMonth = num(signups?.thisMonth)
  const change = Math.round((thisMonth - last) / last * 100)
  if (change >= -20) return null
  return {
    tone: 'bad',
    title: `本月新增注册较上月同期 ${change}%`,
    detail: `本月 ${thisMonth} 人 · 上月同期 ${last} 人`,
    tab: owner ? 'growth-funnel' : 'user-activity',
    action: '看来源',
  }
}

function aiItems(ai: NonNullable<AttentionAnswer['ai']>): AttentionItem[] {
  const go = { tab: 'ai-monitor', action: '查看' }
  const calls24h = num(ai.calls24h)
  const failed24h = num(ai.failed24h)
  const failing = (Array.isArray(ai.features24h) ? ai.features24h : [])
    .filter(f => num(f?.failed) > 0)
    .sort((a, b) => num(b.failed) - num(a.failed))
  if (failing.length > 0) {
    const items: AttentionItem[] = failing.slice(0, 3).map(f => {
      const failed = num(f.failed)
      const calls = num(f.calls)
      const rate = calls > 0 ? Math.round(failed / calls * 100) : 0
      return {
        tone: failed >= 3 && rate >= 20 ? 'bad' : 'warn',
        title: `近 24 小时${aiFeatureLabel(f.featureType)}失败 ${failed} 次`,
        detail: `失败 ${failed} / ${calls} 次 · 失败率 ${rate}%`,
        ...go,
      }
    })
    const otherCalls = calls24h - failing.reduce((n, f) => n + num(f.calls), 0)
    const failures = failing.reduce((n, f) => n + num(f.failed), 0)
    if (otherCalls > 0 && failures === failed24h) items[0]!.detail += ` · 其他功能 ${otherCalls} 次，均成功`
    if (failing.length > 3) items.push({ tone: 'warn', title: `另有 ${failing.length - 3} 个 AI 功能有失败`, detail: '在 AI 监控中查看完整明细', ...go })
    return items
  }
  if (failed24h > 0) {
    return [{ tone: 'warn', title: '近 24 小时 AI 请求有失败', detail: `失败 ${failed24h} / ${calls24h} 次 · 暂无功能明细，请查看 AI 监控`, ...go }]
  }
  return [{
    tone: calls24h > 0 ? 'ok' : 'info',
    title: calls24h > 0 ? '近 24 小时 AI 未记录失败' : '近 24 小时暂无 AI 调用',
    detail: `本月成本 ¥${num(ai.monthCost).toFixed(2)} · 上月 ¥${num(ai.lastMonthCost).toFixed(2)}`,
    ...go,
  }]
}

export function attentionItems(answer: AttentionAnswer, owner: boolean, now: number): AttentionItem[] {
  const items: AttentionItem[] = [feedbackItem(answer.feedback, now)]
  const signups = signupItem(answer.signups, owner)
  if (signups) items.push(signups)
  if (owner && answer.ai) items.push(...aiItems(answer.ai))
  // A stable sort keeps the order within a tone.
  return items.map((item, i) => ({ item, i }))
    .sort((a, b) => TONE_ORDER.indexOf(a.item.tone) - TONE_ORDER.indexOf(b.item.tone) || a.i - b.i)
    .map(({ item }) => item)
}

export const TONE_MARKS: Record<Tone, string> = { bad: '!', warn: '•', info: 'i', ok: '✓' }
