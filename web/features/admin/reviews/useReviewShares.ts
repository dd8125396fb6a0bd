// The review tab's read-only links: the one just created, and the list of every link loaded so far.
import { getCurrentInstance, onBeforeUnmount, ref, shallowRef } from 'vue'
import { useLatestRequest } from '../usage/useLatestRequest'
import type { ReviewApi } from './adminReviewApi'
import { linksOf, mayHaveMore, mergeLinks, type ShareLink } from './shareLinks'
import { shareOrigin } from './shareOrigin'
import { isShareToken, shareLinkUrl } from './shareToken'

export const CREATED_NOTICE = '链接只允许查看当前复盘与周期，24 小时后失效；请只发给信任的人。'
const CREATE_FAILED = '生成失败，没有取得可用链接。请重试。'
const LIST_FAILED = '分享列表未更新；不能将未知或上次结果视为全部链接已作废。'
const REVOKE_QUESTION = '作废这个只读链接？收到链接的人将不能再打开它。'

export function useReviewShares(api: ReviewApi, confirm: (question: string) => boolean = q => window.confirm(q)) {
  const created = shallowRef<{ id: number | string | undefined; url: string; expiresAt: string } | null>(null)
  const notice = ref('')
  const busy = ref(false)
  const links = shallowRef<ShareLink[]>([])
  /** Null until the first list answer. */
  const loadedCount = ref<number | null>(null)
  const hasMore = ref(false)
  const listError = ref('')
  const listRequest = useLatestRequest()
  let disposed = false
  if (getCurrentInstance()) onBeforeUnmount(() => { disposed = true })

  /** Reads the first batch again, or the batch after the last loaded link. */
  async function loadLinks(more = false): Promise<void> {
    const before = more ? links.value.at(-1)?.id : undefined
    const outcome = await listRequest.run(signal => api.shares(before, signal))
    if (!outcome) return
    if (!('value' in outcome) || !outcome.value.ok || outcome.value.body?.success !== true || !Array.isArray(outcome.value.body.data)) {
      listError.value = LIST_FAILED
      return
    }
    const batch = linksOf(outcome.value.body.data)
    links.value = more ? mergeLinks(links.value, batch) : mergeLinks([], batch)
    loadedCount.value = links.value.length
    hasMore.value = mayHaveMore(outcome.value.body.data)
    listError.value = ''
  }

  function forget(): void {
    created.value = null
    notice.value = ''
  }

  async function create(snapshotId: number, days: number): Promise<void> {
    busy.value = true
    try {
      const answer = await api.createShare(snapshotId, days)
      if (disposed) return
      const data = answer.body?.data
      if (!answer.ok || answer.body?.success !== true || !isShareToken(data?.token)) throw new Error(CREATE_FAILED)
      created.value = { id: data.id, url: shareLinkUrl(shareOrigin(), data.token), expiresAt: data.expiresAt ?? '' }
      notice.value = CREATED_NOTICE
      void loadLinks()
    } catch {
      if (disposed) return
      created.value = null
      notice.value = CREATE_FAILED
    } finally {
      busy.value = false
    }
  }

  async function revoke(id: number | string): Promise<void> {
    if (!confirm(REVOKE_QUESTION)) return
    try {
      const answer = await api.revokeShare(id)
      if (disposed) return
      if (!answer.ok || answer.body?.success !== true) throw new Error('refused')
      if (created.value && String(created.value.id) === String(id)) created.value = null
      notice.value = '链接已作废。'
      void loadLinks()
    } catch {
      if (disposed) return
      notice.value = '作废失败，不能认为链接已失效；请重试。'
    }
  }

  return { created, notice, busy, links, loadedCount, hasMore, listError, loadLinks, create, revoke, forget }
}
