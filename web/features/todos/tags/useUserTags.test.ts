import { beforeEach, describe, expect, it, vi } from 'vitest'

const getUserTags = vi.fn()
vi.mock('@/core/api/services/tagsApi', () => ({ tagsApi: { getUserTags: () => getUserTags() } }))

const { resetUserTags, useUserTags } = await import('./useUserTags')

beforeEach(() => {
  resetUserTags()
  getUserTags.mockReset()
})

describe('useUserTags', () => {
  it('shares one request and one state, and loads again only when forced', async () => {
    getUserTags.mockResolvedValue({ success: true, data: { recent: ['工作'], recentlyUsed: ['学习'] } })
    const a = useUserTags()
    const b = useUserTags()
    await Promise.all([a.refreshRecentTags(), b.refreshRecentTags()])
    expect(getUserTags).toHaveBeenCalledTimes(1)
    expect(b.frequentTags.value).toEqual(['工作'])
    expect(b.recentTags.value).toEqual(['工作'])
    expect(b.recentlyUsedTags.value).toEqual(['学习'])
    await a.refreshRecentTags()
    expect(getUserTags).toHaveBeenCalledTimes(1)
    await a.refreshRecentTags(true)
    expect(getUserTags).toHaveBeenCalledTimes(2)
  })

  it('keeps the lists when a load fails', async () => {
    getUserTags.mockResolvedValueOnce({ success: true, data: { frequent: ['健康'] } }).mockRejectedValueOnce(new Error('offline'))
    const tags = useUserTags()
    await tags.refreshRecentTags()
    await tags.refreshRecentTags(true)
    expect(tags.frequentTags.value).toEqual(['健康'])
    expect(tags.loading.value).toBe(false)
  })
})
