// The storage tab: statistics and the ranking by used space, the orphan scan and clean, and the
// cleaning of one account's files. Loads that fail are only logged; actions say how they ended.
import { computed, ref, shallowRef } from 'vue'
import { adminUrl, readAdminJson, type AdminFetcher } from '../adminFetch'
import { accepted, adminCall } from './adminCall'
import { formatBytes } from './byteSize'
import { browserDialogs, type ConsoleDialogs } from './consoleDialogs'

export interface StorageStats {
  stats?: { totalFiles?: number; totalSize?: number; orphanFiles?: number }
  formattedStats?: { totalSize?: string; byDirectory?: Record<string, { files?: number; sizeFormatted?: string }> }
  serverInfo?: {
    memory?: { usedPercent?: number; usedFormatted?: string; freeFormatted?: string; totalFormatted?: string }
    disk?: { percent?: number; usedFormatted?: string; availableFormatted?: string; totalFormatted?: string }
  }
}

export interface StorageRankingRow {
  userId: number
  nickname?: string | null
  email?: string | null
  avatar?: string | null
  storage?: { usedFormatted?: string; imageCount?: number }
}

export interface StorageSummary {
  totalUsers?: number
  totalStorageFormatted?: string
  avgStorageFormatted?: string
}

export interface OrphanFile {
  path: string
  relativePath?: string
  size: number
  sizeFormatted?: string
  lastModified?: string
}

interface Reclaimed { deletedFiles?: number; reclaimedSize?: string }

export const ORPHAN_ROWS = 10

const reclaimedText = (r: Reclaimed | undefined) => `清理完成！删除了 ${r?.deletedFiles ?? 0} 个文件，回收了 ${r?.reclaimedSize ?? '0 B'}`

export function useAdminStorage(fetcher: AdminFetcher, dialogs: ConsoleDialogs = browserDialogs) {
  const stats = shallowRef<StorageStats | null>(null)
  const ranking = shallowRef<StorageRankingRow[]>([])
  const summary = shallowRef<StorageSummary | null>(null)
  const orphans = shallowRef<OrphanFile[]>([])
  const scanned = ref(false)
  const scanning = ref(false)
  const cleaning = ref(false)
  const userId = ref('')
  const cleaningUser = ref(false)

  const orphanTotal = computed(() => formatBytes(orphans.value.reduce((sum, f) => sum + (Number(f.size) || 0), 0)))

  const get = async <T>(path: string) => readAdminJson<T>(await fetcher(adminUrl(path)))

  const loadStats = () => get<StorageStats>('/admin/storage/stats')
    .then(data => { stats.value = data ?? {} })
    .catch(error => console.error('存储统计加载失败', error))

  const loadRanking = () => get<{ ranking?: StorageRankingRow[]; summary?: StorageSummary }>('/admin/rankings/storage?limit=50')
    .then(data => {
      ranking.value = Array.isArray(data?.ranking) ? data.ranking : []
      summary.value = data?.summary ?? null
    })
    .catch(error => console.error('存储排行加载失败', error))

  async function load(): Promise<void> {
    await Promise.all([loadStats(), loadRanking()])
  }

  async function scan(): Promise<void> {
    if (scanning.value) return
    scanning.value = true
    try {
      const list = await get<OrphanFile[]>('/admin/storage/orphan-files')
      orphans.value = Array.isArray(list) ? list : []
      scanned.value = true
      dialogs.success(`扫描完成，发现 ${orphans.value.length} 个孤立文件`)
      void loadStats()
    } catch (error) {
      console.error('扫描孤立文件失败', error)
      dialogs.error('扫描孤立文件失败')
    } finally {
      scanning.value = false
    }
  }

  /**
   * One clean: after its confirmation, DELETE `path`; success toasts what was reclaimed, runs `done`
   * and reloads. `serviceText` shows the service's message on a refusal instead of `failure`.
   */
  async function clean(busy: typeof cleaning, question: string, path: string, failure: string, serviceText: boolean, done: () => void): Promise<void> {
    if (busy.value || !dialogs.confirm(question)) return
    busy.value = true
    try {
      const answer = await adminCall<Reclaimed>(fetcher, path, { method: 'DELETE' })
      if (!accepted(answer)) return dialogs.error((serviceText && answer.body?.message) || failure)
      dialogs.success(reclaimedText(answer.body?.data))
      done()
      await load()
    } catch (error) {
      console.error(failure, error)
      dialogs.error(failure)
    } finally {
      busy.value = false
    }
  }

  const cleanOrphans = () => clean(cleaning, `确认要清理所有 ${orphans.value.length} 个孤立文件吗？此操作不可恢复！`,
    '/admin/storage/clean-orphan-files', '清理孤立文件失败', false, () => {
      orphans.value = []
      scanned.value = false
    })

  async function cleanUser(): Promise<void> {
    const id = userId.value.trim()
    // The id goes into the request path: nothing but a whole number is sent.
    if (!/^\d+$/.test(id)) return dialogs.error('请输入用户ID')
    await clean(cleaningUser, `确认要清理用户 ${id} 的所有文件吗？此操作不可恢复！`, `/admin/storage/clean-user-files/${id}`, '清理用户文件失败', true, () => {
      userId.value = ''
    })
  }

  return { stats, ranking, summary, orphans, orphanTotal, scanned, scanning, cleaning, userId, cleaningUser, load, scan, cleanOrphans, cleanUser }
}

export type AdminStorage = ReturnType<typeof useAdminStorage>

/** The colour of a usage bar: red above 80 %, amber above 60 %, else the card's own. */
export function usageTone(percent: number | undefined, calm: 'blue' | 'green'): 'red' | 'amber' | 'blue' | 'green' {
  const p = Number(percent) || 0
  return p > 80 ? 'red' : p > 60 ? 'amber' : calm
}
