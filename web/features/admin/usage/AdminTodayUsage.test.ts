// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import AdminTodayUsage from './AdminTodayUsage.vue'

function answer(data: unknown): Response {
  return new Response(JSON.stringify({ success: true, data }), { status: 200 })
}

function fakeFetcher(date: () => string) {
  const calls: string[] = []
  const fetcher = vi.fn(async (url: string) => {
    calls.push(url)
    if (url.includes('today-workbench')) return answer({ date: date(), generatedAt: new Date().toISOString(), summary: { activeUsers: 3 }, platforms: [], unavailable: [] })
    return answer({ period: 'today', date: date(), first: [] })
  })
  return { fetcher, calls }
}

beforeEach(() => { vi.useFakeTimers() })
afterEach(() => { vi.useRealTimers() })

describe('today workbench', () => {
  it('opened at 23:59:30 Beijing time loads again 31 s later, for the new day', async () => {
    vi.setSystemTime(new Date('2026-03-08T15:59:30Z'))
    const { fetcher, calls } = fakeFetcher(() => new Date(Date.now() + 8 * 3_600_000).toISOString().slice(0, 10))
    const wrapper = mount(AdminTodayUsage, { props: { fetcher } })
    await flushPromises()
    expect(calls.filter(u => u.includes('today-workbench'))).toHaveLength(1)
    await vi.advanceTimersByTimeAsync(30_000)
    expect(calls.filter(u => u.includes('today-workbench'))).toHaveLength(1)
    await vi.advanceTimersByTimeAsync(1_500)
    await flushPromises()
    expect(calls.filter(u => u.includes('today-workbench'))).toHaveLength(2)
    expect(wrapper.get('[data-testid="workbench-header"]').text()).toContain('2026-03-09 · 北京时间')
    wrapper.unmount()
  })

  it('drops the scenes when their day differs from the workbench', async () => {
    vi.setSystemTime(new Date('2026-03-08T04:00:00Z'))
    const fetcher = vi.fn(async (url: string) => url.includes('today-workbench')
      ? answer({ date: '2026-03-08', summary: {} })
      : answer({ period: 'today', date: '2026-03-07', first: [] }))
    const wrapper = mount(AdminTodayUsage, { props: { fetcher } })
    await flushPromises()
    expect(wrapper.text()).toContain('场景日期已切换，请刷新重试。')
    wrapper.unmount()
  })

  it('shows a failed workbench as a failure, never as zeros', async () => {
    vi.setSystemTime(new Date('2026-03-08T04:00:00Z'))
    const fetcher = vi.fn(async () => new Response(JSON.stringify({ success: false, message: '统计服务维护中' }), { status: 503 }))
    const wrapper = mount(AdminTodayUsage, { props: { fetcher } })
    await flushPromises()
    expect(wrapper.text()).toContain('统计服务维护中，请刷新重试，不表示零活跃。')
    expect(wrapper.findAll('.admin-bench__card strong').map(s => s.text())).toEqual(Array(8).fill('—'))
    wrapper.unmount()
  })
})
