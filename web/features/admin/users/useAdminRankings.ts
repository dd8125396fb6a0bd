// The rankings tab: one ranking at a time, of the kind last chosen.
import { ref, shallowRef } from 'vue'
import { adminUrl, readAdminJson, type AdminFetcher } from '../adminFetch'

export type RankingKind = 'total' | 'activity' | 'reviews'

export interface RankingRow {
  userId: number
  nickname?: string | null
  email?: string | null
  avatar?: string | null
  createdAt?: string | null
  totalRecords?: number
  activityScore?: number
  reviewCount?: number
}

export const RANKING_KINDS: readonly { kind: RankingKind; button: string; field: keyof RankingRow; label: string }[] = [
  { kind: 'total', button: '总排名', field: 'totalRecords', label: '总记录数' },
  { kind: 'activity', button: '活跃度排名', field: 'activityScore', label: '30天记录数' },
  { kind: 'reviews', button: '复盘数排名', field: 'reviewCount', label: '复盘笔记数' },
]

export function useAdminRankings(fetcher: AdminFetcher) {
  const kind = ref<RankingKind>('total')
  const rows = shallowRef<RankingRow[]>([])
  const loading = ref(false)
  let ticket = 0

  async function load(next: RankingKind = kind.value): Promise<void> {
    const mine = ++ticket
    kind.value = next
    loading.value = true
    try {
      const data = await readAdminJson<{ ranking?: RankingRow[] }>(await fetcher(adminUrl(`/admin/rankings/${next}?limit=50`)))
      if (mine === ticket) rows.value = Array.isArray(data?.ranking) ? data.ranking : []
    } catch (error) {
      if (mine === ticket) console.error('用户排名加载失败', error)
    } finally {
      if (mine === ticket) loading.value = false
    }
  }

  return { kind, rows, loading, load }
}

export type AdminRankings = ReturnType<typeof useAdminRankings>
