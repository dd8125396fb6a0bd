import { describe, expect, it, vi } from 'vitest'
import type { ConsoleDialogs } from './consoleDialogs'
import { useAdminUsers } from './useAdminUsers'
import type { AdminUserRow } from './userTypes'

interface Sent { method: string; path: string; query: URLSearchParams; body: unknown }
type Reply = { status?: number; body: unknown }

function service(answer: (sent: Sent) => Reply) {
  const sent: Sent[] = []
  const fetcher = vi.fn(async (url: string, init: RequestInit = {}) => {
    const u = new URL(url)
    const one = { method: init.method ?? 'GET', path: u.pathname.replace(/^\/api/, ''), query: u.searchParams, body: init.body ? JSON.parse(String(init.body)) : undefined }
    sent.push(one)
    const { status = 200, body } = answer(one)
    return new Response(JSON.stringify(body), { status })
  })
  return { fetcher, sent, writes: () => sent.filter(s => s.method !== 'GET') }
}

function dialogs(answers: { confirm?: boolean[]; prompt?: (string | null)[] } = {}): ConsoleDialogs & { said: string[] } {
  const said: string[] = []
  return {
    said,
    confirm: () => answers.confirm?.shift() ?? false,
    prompt: () => answers.prompt?.shift() ?? null,
    alert: text => { said.push(`alert:${text}`) },
    success: text => { said.push(`ok:${text}`) },
    error: text => { said.push(`error:${text}`) },
  }
}

const row = (over: Partial<AdminUserRow> = {}): AdminUserRow => ({ id: 7, email: 'lin@example.com', nickname: '小林', role: 'user', isActive: true, emailVerified: true, timezone: 'Europe/Paris', ...over })
const list = (page: number, totalPages: number) => ({ body: { success: true, data: { users: [row({ id: page })], pagination: { current: page, pageSize: 10, total: totalPages * 10, totalPages } } } })

describe('the user list', () => {
  it('loads the last page when a new search leaves the kept page past the end', async () => {
    const { fetcher, sent } = service(s => (s.query.get('search') ? list(Math.min(Number(s.query.get('page')), 2), 2) : list(Number(s.query.get('page')), 9)))
    const users = useAdminUsers(fetcher, { dialogs: dialogs() })
    users.page.value = 6
    await users.load()
    users.search.value = '林'
    await users.load()
    expect(sent.map(s => s.query.get('page'))).toEqual(['6', '6', '2'])
    expect(users.page.value).toBe(2)
    expect(users.rows.value.map(r => r.id)).toEqual([2])
    expect(users.pagination.value.totalPages).toBe(2)
  })

  it('keeps the rows of the last answer when a load fails', async () => {
    let fail = false
    const { fetcher } = service(() => (fail ? { status: 500, body: { success: false, message: '服务忙' } } : list(1, 1)))
    const users = useAdminUsers(fetcher, { dialogs: dialogs() })
    await users.load()
    fail = true
    vi.spyOn(console, 'error').mockImplementation(() => {})
    await users.load()
    expect(users.rows.value).toHaveLength(1)
    expect(users.loadError.value).toBe('服务忙')
  })
})

describe('the role prompt', () => {
  it.each([
    ['5', 'alert:请输入有效的编号（0、1 或 2）'],
    ['-1', 'alert:请输入有效的编号（0、1 或 2）'],
    ['管理员', 'alert:请输入有效的编号（0、1 或 2）'],
    ['', undefined],
    [null, undefined],
  ])('answered %o sends nothing', async (answer, said) => {
    const { fetcher, writes } = service(() => list(1, 1))
    const d = dialogs({ prompt: [answer] })
    await useAdminUsers(fetcher, { dialogs: d }).changeRole(row())
    expect(writes()).toEqual([])
    expect(d.said[0]).toBe(said)
  })

  it.each([
    [{ status: 200, body: { success: true } }, 'ok:用户权限已更新为: 只读管理员', 'readonly_admin'],
    [{ status: 200, body: { success: false, message: '不能修改自己的权限' } }, 'error:不能修改自己的权限', 'user'],
    [{ status: 200, body: { success: false } }, 'error:权限更新失败', 'user'],
    [{ status: 403, body: { success: false, message: '该功能仅限超级管理员使用' } }, 'error:权限更新失败', 'user'],
  ])('answered 2 and then %j shows %s', async (reply, said, role) => {
    const { fetcher, writes } = service(s => (s.method === 'PUT' ? reply : list(1, 1)))
    const d = dialogs({ prompt: ['2'] })
    const target = row()
    await useAdminUsers(fetcher, { dialogs: d }).changeRole(target)
    expect(writes()).toEqual([expect.objectContaining({ path: '/admin/user-roles/7', body: { role: 'readonly_admin' } })])
    expect(d.said).toEqual([said])
    expect(target.role).toBe(role)
  })
})

describe('deleting a user', () => {
  it.each([
    [[true], { permanent: false }, 'ok:用户已禁用（可通过编辑功能重新启用）'],
    [[false, true], { permanent: true }, 'ok:用户及其所有数据已彻底删除'],
    [[false, false], null, undefined],
  ])('confirmations answered %j send %j', async (confirm, body, said) => {
    const afterDelete = vi.fn()
    const { fetcher, writes, sent } = service(s => (s.method === 'DELETE' ? { body: { success: true } } : list(1, 1)))
    const d = dialogs({ confirm })
    await useAdminUsers(fetcher, { dialogs: d, afterDelete }).remove(row())
    expect(writes().map(w => w.body)).toEqual(body ? [body] : [])
    expect(d.said[0]).toBe(said)
    expect(afterDelete).toHaveBeenCalledTimes(body ? 1 : 0)
    expect(sent.filter(s => s.method === 'GET')).toHaveLength(body ? 1 : 0)
  })
})

describe('editing a user', () => {
  it('updates the row only when the service takes the edit', async () => {
    let accept = false
    const { fetcher } = service(() => (accept ? { body: { success: true } } : { status: 400, body: { success: false, message: '时区无效' } }))
    const d = dialogs()
    const users = useAdminUsers(fetcher, { dialogs: d })
    const target = row()
    const edit = { nickname: '阿林', isActive: true, emailVerified: false, timezone: 'Europe/Paris' }
    expect(await users.saveEdit(target, edit)).toBe(false)
    expect(target.nickname).toBe('小林')
    accept = true
    expect(await users.saveEdit(target, edit)).toBe(true)
    expect(target).toMatchObject(edit)
    expect(d.said).toEqual(['error:时区无效', 'ok:用户信息已更新'])
  })
})
