// The users tab: the list with its controls and the super admin's actions on a row. Every action
// shows its own toast; a failed one leaves the list as it was.
import { ref } from 'vue'
import { adminUrl, readAdminJson, type AdminFetcher } from '../adminFetch'
import { accepted, adminCall, jsonBody } from './adminCall'
import { browserDialogs, type ConsoleDialogs } from './consoleDialogs'
import { chooseDeletion } from './deleteChoice'
import { INVALID_ROLE_TEXT, readRoleAnswer, rolePromptText } from './rolePrompt'
import { roleLabel } from './userLabels'
import { displayName, type AdminUserRow, type SortField, type UserEdit, type UserPagination } from './userTypes'

export const USERS_PAGE_SIZE = 10

export interface AdminUsersOptions {
  dialogs?: ConsoleDialogs
  /** Runs after a delete beside the list's reload: the console's totals. */
  afterDelete?: () => unknown
}

interface ListAnswer {
  users?: AdminUserRow[]
  pagination?: Partial<UserPagination>
}

export function useAdminUsers(fetcher: AdminFetcher, options: AdminUsersOptions = {}) {
  const dialogs = options.dialogs ?? browserDialogs
  const rows = ref<AdminUserRow[]>([])
  const pagination = ref<UserPagination>({ current: 1, pageSize: USERS_PAGE_SIZE, total: 0, totalPages: 0 })
  const page = ref(1)
  const search = ref('')
  const sortBy = ref<SortField>('createdAt')
  const sortOrder = ref<'DESC' | 'ASC'>('DESC')
  const loading = ref(false)
  const loadError = ref('')
  let ticket = 0

  async function load(): Promise<void> {
    const mine = ++ticket
    loading.value = true
    try {
      const query = new URLSearchParams({
        page: String(page.value), limit: String(USERS_PAGE_SIZE), sortBy: sortBy.value, sortOrder: sortOrder.value, search: search.value,
      })
      const data = await readAdminJson<ListAnswer>(await fetcher(adminUrl(`/admin/users?${query}`)), '加载用户列表失败')
      if (mine !== ticket) return
      const last = Number(data?.pagination?.totalPages) || 0
      // A kept page past the end of a narrower answer: show the last page rather than nothing.
      if (last >= 1 && page.value > last) {
        page.value = last
        return await load()
      }
      rows.value = Array.isArray(data?.users) ? data.users : []
      pagination.value = {
        current: Number(data?.pagination?.current) || page.value,
        pageSize: Number(data?.pagination?.pageSize) || USERS_PAGE_SIZE,
        total: Number(data?.pagination?.total) || 0,
        totalPages: last,
      }
      loadError.value = ''
    } catch (error) {
      if (mine !== ticket) return
      console.error('用户列表加载失败', error)
      loadError.value = error instanceof Error && error.message ? error.message : '加载用户列表失败'
    } finally {
      if (mine === ticket) loading.value = false
    }
  }

  function goTo(target: number): void {
    if (!Number.isInteger(target) || target < 1 || target > pagination.value.totalPages) return
    page.value = target
    void load()
  }

  async function setStatus(row: AdminUserRow, isActive: boolean): Promise<boolean> {
    try {
      return accepted(await adminCall(fetcher, `/admin/users/${row.id}/status`, jsonBody('PUT', { isActive })))
    } catch (error) {
      console.error('用户状态修改失败', error)
      return false
    }
  }

  async function activate(row: AdminUserRow): Promise<void> {
    if (!dialogs.confirm(`确认激活用户 ${row.email} 吗？`)) return
    if (!(await setStatus(row, true))) return dialogs.error('激活失败')
    row.isActive = true
    dialogs.success('用户已激活')
  }

  async function toggleStatus(row: AdminUserRow): Promise<void> {
    const next = !row.isActive
    if (!(await setStatus(row, next))) return dialogs.error('操作失败')
    row.isActive = next
    dialogs.success(next ? '用户已启用' : '用户已禁用')
  }

  /** True when the service took the edit; the row then shows it. */
  async function saveEdit(row: AdminUserRow, edit: UserEdit): Promise<boolean> {
    try {
      const answer = await adminCall(fetcher, `/admin/users/${row.id}/edit`, jsonBody('PUT', edit))
      if (!accepted(answer)) {
        dialogs.error(answer.body?.message || '更新失败')
        return false
      }
      Object.assign(row, edit)
      dialogs.success('用户信息已更新')
      return true
    } catch (error) {
      console.error('用户信息更新失败', error)
      dialogs.error('更新用户信息失败')
      return false
    }
  }

  async function remove(row: AdminUserRow): Promise<void> {
    const choice = chooseDeletion(displayName(row), dialogs.confirm)
    if (!choice) return
    try {
      const answer = await adminCall(fetcher, `/admin/users/${row.id}/delete`, jsonBody('DELETE', { permanent: choice === 'hard' }))
      if (!accepted(answer)) return dialogs.error(answer.body?.message || '删除失败')
      dialogs.success(choice === 'soft' ? '用户已禁用（可通过编辑功能重新启用）' : '用户及其所有数据已彻底删除')
      await Promise.allSettled([load(), options.afterDelete?.()])
    } catch (error) {
      console.error('删除用户失败', error)
      dialogs.error('删除用户失败')
    }
  }

  async function changeRole(row: AdminUserRow): Promise<void> {
    const choice = readRoleAnswer(dialogs.prompt(rolePromptText(displayName(row))))
    if (choice === null) return
    if (choice === 'invalid') return dialogs.alert(INVALID_ROLE_TEXT)
    try {
      const answer = await adminCall(fetcher, `/admin/user-roles/${row.id}`, jsonBody('PUT', { role: choice.role }))
      if (!accepted(answer)) return dialogs.error((answer.ok && answer.body?.message) || '权限更新失败')
      row.role = choice.role
      dialogs.success(`用户权限已更新为: ${roleLabel(choice.role)}`)
      await load()
    } catch (error) {
      console.error('权限更新失败', error)
      dialogs.error('权限更新失败')
    }
  }

  return { rows, pagination, page, search, sortBy, sortOrder, loading, loadError, load, goTo, activate, toggleStatus, saveEdit, remove, changeRole }
}

export type AdminUsers = ReturnType<typeof useAdminUsers>
