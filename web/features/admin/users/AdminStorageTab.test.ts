// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { describe, expect, it, vi } from 'vitest'
import AdminStorageTab from './AdminStorageTab.vue'
import type { ConsoleDialogs } from './consoleDialogs'
import { useAdminStorage } from './useAdminStorage'

const orphans = Array.from({ length: 25 }, (_, i) => ({ path: `/uploads/images/o${i}.png`, relativePath: `images/o${i}.png`, size: 1024, sizeFormatted: '1 KB', lastModified: '2025-03-01T00:00:00Z' }))

function setup(confirmed = true) {
  const sent: string[] = []
  const fetcher = vi.fn(async (url: string, init: RequestInit = {}) => {
    const path = new URL(url).pathname.replace(/^\/api/, '')
    sent.push(`${init.method ?? 'GET'} ${path}`)
    const data = path.endsWith('/orphan-files') ? orphans : path.includes('/clean-') ? { deletedFiles: 25, reclaimedSize: '25 KB' } : {}
    return new Response(JSON.stringify({ success: true, data }))
  })
  const said: string[] = []
  const dialogs: ConsoleDialogs = {
    confirm: text => (said.push(`confirm:${text}`), confirmed), prompt: () => null, alert: () => {},
    success: text => { said.push(`ok:${text}`) }, error: text => { said.push(`error:${text}`) },
  }
  const storage = useAdminStorage(fetcher, dialogs)
  const wrapper = mount(AdminStorageTab, { props: { fetcher, storage } })
  return { wrapper, storage, sent, said }
}

describe('the storage tab', () => {
  it('shows the first 10 of 25 orphans with their count, and cleans them all', async () => {
    const { wrapper, storage, said } = setup()
    await storage.scan()
    await flushPromises()
    expect(said).toEqual(['ok:扫描完成，发现 25 个孤立文件'])
    expect(wrapper.findAll('.admin-storage__path')).toHaveLength(10)
    expect(wrapper.text()).toContain('显示前10个文件，共 25 个孤立文件')
    const clean = wrapper.findAll('button').find(b => b.text().startsWith('清理所有孤立文件'))!
    expect(clean.text()).toBe('清理所有孤立文件 (25 KB)')

    await clean.trigger('click')
    await flushPromises()
    expect(said.slice(1)).toEqual(['confirm:确认要清理所有 25 个孤立文件吗？此操作不可恢复！', 'ok:清理完成！删除了 25 个文件，回收了 25 KB'])
    expect(wrapper.findAll('.admin-storage__path')).toHaveLength(0)
    expect(wrapper.text()).not.toContain('未发现孤立文件')
  })

  it.each(['', '  ', '3/../../users/3', '1e3'])('sends no user-file clean for the id %o', async id => {
    const { storage, sent, said } = setup()
    storage.userId.value = id
    await storage.cleanUser()
    expect(sent.filter(s => s.startsWith('DELETE'))).toEqual([])
    expect(said).toEqual(['error:请输入用户ID'])
  })

  it('cleans one account\'s files after its confirmation and clears the field', async () => {
    const { storage, sent, said } = setup()
    storage.userId.value = ' 12 '
    await storage.cleanUser()
    expect(sent).toContain('DELETE /admin/storage/clean-user-files/12')
    expect(said).toEqual(['confirm:确认要清理用户 12 的所有文件吗？此操作不可恢复！', 'ok:清理完成！删除了 25 个文件，回收了 25 KB'])
    expect(storage.userId.value).toBe('')
  })
})
