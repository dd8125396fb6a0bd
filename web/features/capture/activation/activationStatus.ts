// The activation journey as the service computes it; the card only shows it.

export type ActivationStage =
  | 'no_first_record' | 'first_recorded_not_returned' | 'mirror_ready' | 'mirror_viewed_waiting_week'
  | 'mirror_viewed_no_action' | 'action_selected_waiting' | 'action_due'

export interface ActivationStatus {
  eligible: boolean
  stage: ActivationStage | string
  journeyDay?: number
  effectiveDays: number
  effectiveDayTarget?: number
  remainingEffectiveDays: number
  hasRecordedToday?: boolean
  todayMinutes: number
  totalMinutes: number
  latestRecord?: { minutes: number; category: string } | null
  mirror?: { ready: boolean; topCategory?: { name: string } | null; categories: Array<{ name: string; minutes: number }> } | null
  action?: { text: string; due: boolean; continuedAfterSelection: boolean } | null
  cta?: { action: 'view_mirror' | 'open_weekly_review' | 'verify_action' | string; label: string } | null
}

export const DEFAULT_DAY_TARGET = 3

const PANELS: Record<string, { title: string; text: string }> = {
  mirror_ready: { title: '第一面时间镜子准备好了', text: '先看确定性事实：记录天数、累计时长和投入最多的分类。' },
  mirror_viewed_no_action: { title: '完成第7天周回顾，只选一件事', text: '回顾这一周，然后只选择一个下一周要验证的行动。' },
  action_due: { title: '现在回来验证：行动有没有发生', text: '对照下一周的真实记录，判断这个行动是否发生，再决定保留或调整。' },
}

/** The stage panel of the stages that ask for something; none for the others. */
export function stagePanel(stage: string): { title: string; text: string } | null {
  return Object.hasOwn(PANELS, stage) ? PANELS[stage]! : null
}

/** "{m}分钟" under an hour, else "{h}小时{m}分钟" or "{h}小时". */
export function formatJourneyMinutes(minutes: number): string {
  const m = Math.max(0, Math.round(minutes))
  if (m < 60) return `${m}分钟`
  const h = Math.floor(m / 60)
  return m % 60 ? `${h}小时${m % 60}分钟` : `${h}小时`
}

/** A saved record as the record store holds it. */
export interface SavedRecord {
  start_time: string
  end_time: string
  tags?: string[]
  hierarchicalTags?: Array<{ primary: string; full?: string }>
}

export interface SaveConfirmation {
  headline: string
  detail: string
  editable: boolean
}

function recordMinutes(r: SavedRecord): number {
  const ms = Date.parse(r.end_time) - Date.parse(r.start_time)
  return Number.isFinite(ms) && ms > 0 ? Math.round(ms / 60_000) : 0
}

function rootCategory(r: SavedRecord | undefined): string {
  const hierarchical = r?.hierarchicalTags?.[0]?.primary
  if (hierarchical) return hierarchical
  const flat = r?.tags?.[0]
  return flat ? flat.split('/')[0]! : '未分类'
}

/** What the card says after a save; a save without records (a quick button) uses the service's last record. */
export function saveConfirmation(status: ActivationStatus, saved: readonly SavedRecord[]): SaveConfirmation {
  const minutes = saved.length ? saved.reduce((sum, r) => sum + recordMinutes(r), 0) : (status.latestRecord?.minutes ?? 0)
  const category = saved.length ? rootCategory(saved[0]) : (status.latestRecord?.category || '未分类')
  let detail = `今天累计 ${formatJourneyMinutes(status.todayMinutes)} · 第 ${status.effectiveDays} 个有效记录日`
  if (status.remainingEffectiveDays > 0) detail += ` · 还差 ${status.remainingEffectiveDays} 天解锁时间镜子`
  return { headline: `已记录 ${formatJourneyMinutes(minutes)}｜${category}`, detail, editable: saved.length === 1 }
}

/** The planned action's line under its text. */
export function actionNote(action: NonNullable<ActivationStatus['action']>): string {
  if (!action.due) return '继续记录事实，到期后回来验证。'
  return action.continuedAfterSelection ? '行动期内已有继续记录，去周回顾核对是否真正发生。' : '行动期内还没有新的有效记录，去周回顾核对原因。'
}
