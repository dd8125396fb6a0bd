import type { TimeRecord, User } from './model'
import { dateInZone } from './zoneTime'

const DAY_MS = 86_400_000
// The journey is for new accounts; an older one sees no card.
const JOURNEY_DAYS = 30
const EFFECTIVE_DAY_MINUTES = 30
const EFFECTIVE_DAY_TARGET = 3

function minutesOf(record: TimeRecord): number {
  return Math.max(0, Math.round((Date.parse(record.endTime) - Date.parse(record.startTime)) / 60_000))
}

function categoryOf(record: TimeRecord): string {
  return record.hierarchicalTags[0]?.primary ?? record.tags[0]?.split('/')[0] ?? '未分类'
}

/** A plain journey computed from the account's records: enough minutes on three days unlock the mirror. */
export function activationStatus(user: User, records: TimeRecord[], zone: string, now: number, mirrorViewed: boolean) {
  const journeyDay = Math.floor((now - Date.parse(user.createdAt)) / DAY_MS) + 1
  const byDay = new Map<string, number>()
  const byCategory = new Map<string, number>()
  for (const r of records) {
    const day = dateInZone(Date.parse(r.startTime), zone)
    byDay.set(day, (byDay.get(day) ?? 0) + minutesOf(r))
    byCategory.set(categoryOf(r), (byCategory.get(categoryOf(r)) ?? 0) + minutesOf(r))
  }
  const effectiveDays = [...byDay.values()].filter((m) => m >= EFFECTIVE_DAY_MINUTES).length
  const today = dateInZone(now, zone)
  const latest = [...records].sort((a, b) => Date.parse(b.createdAt) - Date.parse(a.createdAt))[0]
  const ready = effectiveDays >= EFFECTIVE_DAY_TARGET
  const stage = records.length === 0 ? 'no_first_record'
    : !ready ? 'first_recorded_not_returned'
      : !mirrorViewed ? 'mirror_ready'
        : journeyDay < 7 ? 'mirror_viewed_waiting_week' : 'mirror_viewed_no_action'
  const categories = [...byCategory].map(([name, minutes]) => ({ name, minutes })).sort((a, b) => b.minutes - a.minutes)
  const cta = stage === 'mirror_ready' ? { action: 'view_mirror', label: '查看时间镜子' }
    : stage === 'mirror_viewed_no_action' ? { action: 'open_weekly_review', label: '去周回顾' }
      : null
  return {
    eligible: journeyDay <= JOURNEY_DAYS,
    stage,
    journeyDay,
    effectiveDays,
    effectiveDayTarget: EFFECTIVE_DAY_TARGET,
    remainingEffectiveDays: Math.max(0, EFFECTIVE_DAY_TARGET - effectiveDays),
    hasRecordedToday: byDay.has(today),
    todayMinutes: byDay.get(today) ?? 0,
    totalMinutes: [...byDay.values()].reduce((a, b) => a + b, 0),
    latestRecord: latest ? { minutes: minutesOf(latest), category: categoryOf(latest) } : null,
    mirror: { ready, topCategory: categories[0] ? { name: categories[0].name } : null, categories },
    action: null,
    cta,
  }
}
