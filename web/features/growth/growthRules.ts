// The growth overview's shape and the rules the pages draw from it; the service computes the numbers.

export interface GrowthTier { key: string; min: number; color: string }

export interface PendingLevelUp {
  id: number | string
  fromLevel: number
  fromLevelName: string
  toLevel: number
  levelName: string
  toStars: number
  snapshot: { checkinDays: number; totalExp: number; importedDays: number; crossedLevels: number[] }
}

export interface GrowthOverview {
  enabled: boolean
  level: number
  totalExp: number
  totalScore: number
  checkinDays: number
  importedDays: number
  currentStreak: number
  lastScoreGain: number
  levelName: string
  stars: number
  beatPercent: number | null
  tier: { key: string; color: string }
  tiers: GrowthTier[]
  nextTier: { key: string; left: number } | null
  next: { daysLeft: number; days: number; exp: number; expLeft: number; name: string; isMax: boolean; nextStarDays?: number }
  badges: { code: string; unlockedAt: string }[]
  todayPool: { total: number; cap: number; items: { key: string; got: number; max: number }[] }
  pendingLevelUp?: PendingLevelUp | null
  onboarded: boolean
}

/** Level road: [days, experience] to reach each level. */
export const LEVEL_ROAD: [number, number][] = [[0, 0], [1, 10], [7, 120], [30, 600], [100, 2200], [200, 5000], [400, 12000], [800, 30000]]
export const LEVEL_NAMES = ['拾光者', '守时人', '节律师', '深耕者', '时间管理师', '时间设计师', '时间掌控者', '溪笺']
export type Material = 'bronze' | 'silver' | 'gold' | 'iron'
export const MATERIAL_NAMES: Record<Material, string> = { bronze: '青 铜', silver: '白 银', gold: '鎏 金', iron: '玄 铁' }
export const materialOf = (level: number): Material => (['bronze', 'silver', 'gold', 'iron'] as const)[Math.floor((clampLevel(level) - 1) / 2)]!
export const TIER_NAMES: Record<string, string> = { start: '启程', advance: '进阶', excellent: '优秀', superb: '卓越', top: '顶尖' }
export const POOL_ITEMS: Record<string, { name: string; hint: string }> = {
  checkin: { name: '今日打卡', hint: '记录 / 待办 / 印记任一' },
  duration: { name: '记录时长', hint: '≥1h +10 / ≥3h +20 / ≥6h +30' },
  todo: { name: '完成待办', hint: '每个 +5，4 个封顶' },
  review: { name: '写一篇印记', hint: '每天一次' },
  tag: { name: '记录带标签', hint: '每天一次' },
}

export const clampLevel = (level: number) => Math.min(8, Math.max(1, Math.round(Number.isFinite(level) ? level : 1)))

const finite = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v)
const isObject = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v)

/** Whether an answer's data is an overview the achievements page can show. */
export function isGrowthOverview(data: unknown): data is GrowthOverview {
  if (!isObject(data)) return false
  const d = data
  if (typeof d.enabled !== 'boolean' || typeof d.onboarded !== 'boolean' || typeof d.levelName !== 'string') return false
  if (!['level', 'totalExp', 'totalScore', 'checkinDays', 'importedDays', 'currentStreak', 'lastScoreGain'].every((k) => finite(d[k]))) return false
  if (typeof d.stars !== 'number' || !(d.beatPercent === null || typeof d.beatPercent === 'number')) return false
  if (!isObject(d.tier) || typeof d.tier.key !== 'string' || typeof d.tier.color !== 'string') return false
  if (!Array.isArray(d.tiers) || !d.tiers.every((t) => isObject(t) && typeof t.key === 'string' && finite(t.min) && typeof t.color === 'string')) return false
  if (!(d.nextTier === null || (isObject(d.nextTier) && typeof d.nextTier.key === 'string' && finite(d.nextTier.left)))) return false
  const n = d.next
  if (!isObject(n) || !['daysLeft', 'days', 'exp', 'expLeft'].every((k) => typeof n[k] === 'number') || typeof n.name !== 'string' || typeof n.isMax !== 'boolean') return false
  if (!Array.isArray(d.badges) || !d.badges.every((b) => isObject(b) && typeof b.code === 'string')) return false
  const p = d.todayPool
  if (!isObject(p) || !finite(p.total) || !finite(p.cap) || !Array.isArray(p.items)) return false
  return true
}

export function poolRatio(o: GrowthOverview | null): number {
  const pool = o?.todayPool
  if (!pool || !(pool.cap > 0)) return 0
  return Math.min(1, pool.total / pool.cap)
}

const ratio = (value: number, threshold: number | undefined) => (threshold && threshold > 0 ? Math.min(1, value / threshold) : 1)

export function gateProgress(o: GrowthOverview | null): { exp: number; days: number } {
  if (!o) return { exp: 0, days: 0 }
  if (o.next.isMax) return { exp: 1, days: ratio(o.checkinDays, o.next.nextStarDays) }
  return { exp: ratio(o.totalExp, o.next.exp), days: ratio(o.checkinDays, o.next.days) }
}

/** How far the score track is filled: each tier gap is one share, the current gap filled by the score's place in it. */
export function scoreTrackFill(score: number, tiers: readonly GrowthTier[], tierKey: string): number {
  const i = tiers.findIndex((t) => t.key === tierKey)
  if (i < 0 || tiers.length < 2) return 0
  if (i === tiers.length - 1) return 1
  const f = 1 / (tiers.length - 1)
  const here = tiers[i]!.min
  const next = tiers[i + 1]!.min
  return Math.min(1, i * f + Math.max(0, (score - here) / (next - here)) * f)
}

/** "Lv3 · Lv4" when more than one level was crossed at once, else null. */
export function crossedText(levels: readonly number[] | undefined): string | null {
  if (!levels || levels.length <= 1) return null
  return levels.map((l) => `Lv${l}`).join(' · ')
}

/** YYYY.MM.DD of a badge's unlock time. */
export function unlockDate(at: string | undefined): string | null {
  if (!at) return null
  const m = /^(\d{4})-(\d{2})-(\d{2})/.exec(at)
  return m ? `${m[1]}.${m[2]}.${m[3]}` : null
}
