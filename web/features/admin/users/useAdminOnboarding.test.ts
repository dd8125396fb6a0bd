import { describe, expect, it, vi } from 'vitest'
import type { ConsoleDialogs } from './consoleDialogs'
import { useAdminOnboarding } from './useAdminOnboarding'

function dialogs(confirmed: boolean) {
  const alerts: string[] = []
  const d: ConsoleDialogs = { confirm: () => confirmed, prompt: () => null, alert: t => { alerts.push(t) }, success: () => {}, error: () => {} }
  return { d, alerts }
}

const page = (total: number) => new Response(JSON.stringify({ success: true, data: { users: [], total, stats: { total } } }))

describe('the learning-step list', () => {
  it('loads the last page when a filter leaves the kept page past the end', async () => {
    const pages: string[] = []
    const fetcher = vi.fn(async (url: string) => {
      const q = new URL(url).searchParams
      pages.push(`${q.get('filter')}:${q.get('page')}`)
      return page(q.get('filter') === 'completed' ? 60 : 400)
    })
    const list = useAdminOnboarding(fetcher, dialogs(true).d)
    list.page.value = 5
    await list.load()
    list.setFilter('completed')
    await vi.waitFor(() => expect(pages).toEqual(['all:5', 'completed:5', 'completed:2']))
    await vi.waitFor(() => expect(list.total.value).toBe(60))
  })

  it.each([
    ['a reset the service took', async () => new Response(JSON.stringify({ success: true, message: '已清除' })), ['已清除'], 2],
    ['a refused reset', async () => new Response(JSON.stringify({ success: false }), { status: 404 }), ['操作失败'], 1],
    ['a failed request', async () => { throw new TypeError('Failed to fetch') }, ['网络错误，请重试'], 1],
  ])('alerts after %s and reloads only on success', async (_case, reset, alerts, calls) => {
    const fetcher = vi.fn(async (url: string, init?: RequestInit) => (init?.method === 'POST' ? reset() : page(1)))
    vi.spyOn(console, 'error').mockImplementation(() => {})
    const { d, alerts: shown } = dialogs(true)
    await useAdminOnboarding(fetcher, d).reset({ id: 4, nickname: '小周' })
    expect(shown).toEqual(alerts)
    expect(fetcher).toHaveBeenCalledTimes(calls)
  })

  it('asks before a reset and sends nothing when declined', async () => {
    const fetcher = vi.fn(async () => page(1))
    await useAdminOnboarding(fetcher, dialogs(false).d).reset({ id: 4, email: 'z@example.com' })
    expect(fetcher).not.toHaveBeenCalled()
  })
})
