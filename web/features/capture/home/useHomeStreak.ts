// The streak the home page hands the timeline header: the day counts' streak, else counted from the
// records the page holds.
import { computed, ref } from 'vue'
import { loggable } from '@/core/api/apiError'
import { recordsApi } from '@/core/api/services/recordsApi'
import { addDays } from '@/core/time/calendarMath'
import { getUserTimezone } from '@/core/time/userTimezone'
import { onAccountChange } from '@/core/stores/accountChange'
import { startDate } from '../records/recordOrder'
import type { StoreRecord } from '../records/recordWire'
import { shownStreak } from './homeStreak'
import { todayInZone } from './useHomeRecords'

function lastDayOfMonth(day: string): string {
  return addDays(`${addDays(`${day.slice(0, 7)}-28`, 4).slice(0, 7)}-01`, -1)
}

export function useHomeStreak(held: () => Iterable<StoreRecord>) {
  const served = ref<number | null>(null)
  const today = ref(todayInZone())
  onAccountChange(() => (served.value = null))

  const streak = computed(() => {
    if (served.value !== null) return served.value
    const zone = getUserTimezone()
    const days = new Set<string>()
    for (const r of held()) days.add(startDate(r, zone))
    return shownStreak(null, days, today.value)
  })

  async function load(): Promise<void> {
    const zone = getUserTimezone()
    today.value = todayInZone(zone)
    const start = addDays(`${today.value.slice(0, 7)}-01`, -1).slice(0, 7) + '-01'
    try {
      const body = await recordsApi.fetchDayCounts(start, lastDayOfMonth(today.value), { today: today.value, tz: zone })
      const value = body?.success ? body.data?.streak : undefined
      served.value = typeof value === 'number' && Number.isFinite(value) ? value : null
    } catch (e) {
      served.value = null
      console.error('[首页] day-counts 加载失败，回退本地计算:', loggable(e))
    }
  }

  return { streak, load }
}
