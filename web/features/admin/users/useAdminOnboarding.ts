// The learning-step tab: the list under its filter, its figures, and the reset of one account.
import { ref, shallowRef } from 'vue'
import { adminUrl, readAdminJson, type AdminFetcher } from '../adminFetch'
import { accepted, adminCall } from './adminCall'
import { browserDialogs, type ConsoleDialogs } from './consoleDialogs'
import type { LearningStats } from './learningCharts'

export type LearningFilter = 'all' | 'in_progress' | 'completed'

export interface LearningRow {
  id: number
  nickname?: string | null
  email?: string | null
  updatedAt?: string | null
  completedSteps?: number
  onboarding?: { tagDone?: boolean; recordingDone?: boolean; todoDone?: boolean; diaryDone?: boolean }
}

export const LEARNING_PAGE_SIZE = 50

export const LEARNING_FILTERS: readonly { value: LearningFilter; label: string }[] = [
  { value: 'all', label: '全部' },
  { value: 'in_progress', label: '进行中' },
  { value: 'completed', label: '已完成' },
]

interface ListAnswer { users?: LearningRow[]; total?: number; stats?: LearningStats }

export function useAdminOnboarding(fetcher: AdminFetcher, dialogs: ConsoleDialogs = browserDialogs) {
  const filter = ref<LearningFilter>('all')
  const page = ref(1)
  const rows = shallowRef<LearningRow[]>([])
  const total = ref(0)
  const stats = shallowRef<LearningStats>({})
  const loading = ref(false)
  let ticket = 0

  const pageCount = () => Math.ceil(total.value / LEARNING_PAGE_SIZE)

  async function load(): Promise<void> {
    const mine = ++ticket
    loading.value = true
    try {
      const query = new URLSearchParams({ page: String(page.value), limit: String(LEARNING_PAGE_SIZE), filter: filter.value })
      const data = await readAdminJson<ListAnswer>(await fetcher(adminUrl(`/admin/onboarding/users?${query}`)))
      if (mine !== ticket) return
      const last = Math.ceil((Number(data?.total) || 0) / LEARNING_PAGE_SIZE)
      // The page stays across filters; past the end of a narrower list, show its last page.
      if (last >= 1 && page.value > last) {
        page.value = last
        return await load()
      }
      rows.value = Array.isArray(data?.users) ? data.users : []
      total.value = Number(data?.total) || 0
      stats.value = data?.stats ?? {}
    } catch (error) {
      if (mine === ticket) console.error('新人引导列表加载失败', error)
    } finally {
      if (mine === ticket) loading.value = false
    }
  }

  function setFilter(next: LearningFilter): void {
    filter.value = next
    void load()
  }

  function turn(step: number): void {
    const target = page.value + step
    if (target < 1 || target > pageCount()) return
    page.value = target
    void load()
  }

  async function reset(row: LearningRow): Promise<void> {
    const name = row.nickname || row.email || ''
    if (!dialogs.confirm(`确定清除「${name}」的新人引导记录吗？此操作将重置所有步骤进度，不影响实际数据。`)) return
    try {
      const answer = await adminCall(fetcher, `/admin/onboarding/reset/${row.id}`, { method: 'POST' })
      if (accepted(answer)) {
        if (answer.body?.message) dialogs.alert(answer.body.message)
        await load()
      } else dialogs.alert(answer.body?.message || '操作失败')
    } catch (error) {
      console.error('清除新人引导记录失败', error)
      dialogs.alert('网络错误，请重试')
    }
  }

  return { filter, page, rows, total, stats, loading, pageCount, load, setFilter, turn, reset }
}

export type AdminOnboarding = ReturnType<typeof useAdminOnboarding>
