// The detail dialog's load: the account, or the text the dialog shows in its place.
import type { AdminFetcher } from '../adminFetch'
import { adminCall } from './adminCall'
import type { AdminUserRow } from './userTypes'

export async function loadUserDetail(fetcher: AdminFetcher, id: number): Promise<{ user: AdminUserRow } | { error: string }> {
  try {
    const answer = await adminCall<{ user?: AdminUserRow }>(fetcher, `/admin/users/${id}`)
    if (!answer.ok) return { error: `加载用户详情失败: HTTP ${answer.status}: ${answer.statusText}` }
    const user = answer.body?.success === true ? answer.body.data?.user : undefined
    return user ? { user } : { error: answer.body?.message || '加载用户详情失败' }
  } catch (error) {
    return { error: `加载用户详情失败: ${error instanceof Error ? error.message : String(error)}` }
  }
}
