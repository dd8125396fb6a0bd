// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { adminReportsApi } from '../adminReportsApi'
import AdminLocationDistribution from './AdminLocationDistribution.vue'

const city = (name: string, longitude: number, latitude: number, users: number) =>
  ({ city: name, users, locationEvents: users * 3, records: 1, reviews: 0, totalMinutes: 75, lastSeenAt: null, longitude, latitude })

afterEach(() => { vi.restoreAllMocks() })

describe('users by city', () => {
  it('draws only the cities inside the map, shows the base map and releases it on unmount', async () => {
    vi.spyOn(adminReportsApi, 'locationDistribution').mockResolvedValue({
      success: true,
      data: { summary: { locatedUsers: 9 }, cities: [city('上海', 121.47, 31.23, 6), city('东京', 140, 35.7, 3)] },
    })
    vi.spyOn(adminReportsApi, 'locationBaseMap').mockResolvedValue(new Blob(['<svg/>'], { type: 'image/svg+xml' }))
    vi.spyOn(URL, 'createObjectURL').mockReturnValue('blob:map-1')
    const revoke = vi.spyOn(URL, 'revokeObjectURL').mockImplementation(() => undefined)
    const wrapper = mount(AdminLocationDistribution)
    await flushPromises()
    expect(wrapper.findAll('.admin-geo__marker').map(m => m.attributes('title'))).toEqual(['上海：6 位用户，18 次位置记录'])
    expect(wrapper.findAll('.admin-geo__row')).toHaveLength(2)
    expect(wrapper.get('.admin-geo__canvas img').attributes('src')).toBe('blob:map-1')
    expect(wrapper.get('.admin-geo__detail').text()).toContain('1 小时 15 分钟')
    wrapper.unmount()
    expect(revoke).toHaveBeenCalledWith('blob:map-1')
  })

  it('keeps the city list when the base map fails, and makes no address for a map that comes after unmount', async () => {
    vi.spyOn(adminReportsApi, 'locationDistribution').mockResolvedValue({ success: true, data: { cities: [city('成都', 104.07, 30.67, 2)] } })
    let deliver!: (blob: Blob) => void
    const map = vi.spyOn(adminReportsApi, 'locationBaseMap').mockRejectedValueOnce(new Error('timeout'))
    const create = vi.spyOn(URL, 'createObjectURL').mockReturnValue('blob:late')
    const first = mount(AdminLocationDistribution)
    await flushPromises()
    expect(first.text()).toContain('底图暂不可用，城市排行仍可查看')
    expect(first.findAll('.admin-geo__marker')).toHaveLength(1)
    first.unmount()

    map.mockReturnValueOnce(new Promise<Blob>(r => { deliver = r }))
    const second = mount(AdminLocationDistribution)
    await flushPromises()
    second.unmount()
    deliver(new Blob(['<svg/>']))
    await flushPromises()
    expect(create).not.toHaveBeenCalled()
  })
})
