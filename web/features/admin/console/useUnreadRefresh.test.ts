// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h } from 'vue'
import { mount } from '@vue/test-utils'
import { adminFeedbackApi } from '@/core/api/services/adminFeedbackApi'
import { UNREAD_REFRESH_MS, useUnreadRefresh } from './useUnreadRefresh'

afterEach(() => { vi.useRealTimers() })

function host() {
  let api!: ReturnType<typeof useUnreadRefresh>
  const wrapper = mount(defineComponent({ setup() { api = useUnreadRefresh(); return () => h('div') } }))
  return { wrapper, api: () => api }
}

describe('unread refresh', () => {
  it('fetches every 60 s while visible, skips while hidden and stops on unmount', async () => {
    vi.useFakeTimers()
    const stats = vi.spyOn(adminFeedbackApi, 'getStats').mockResolvedValue({ success: true, data: { stats: { unread: 4 } as never } })
    let state: DocumentVisibilityState = 'visible'
    vi.spyOn(document, 'visibilityState', 'get').mockImplementation(() => state)
    const { wrapper, api } = host()
    api().start()
    api().start()
    await vi.advanceTimersByTimeAsync(UNREAD_REFRESH_MS)
    expect(stats).toHaveBeenCalledTimes(1)
    expect(api().stats.value?.unread).toBe(4)
    state = 'hidden'
    await vi.advanceTimersByTimeAsync(UNREAD_REFRESH_MS)
    expect(stats).toHaveBeenCalledTimes(1)
    state = 'visible'
    wrapper.unmount()
    await vi.advanceTimersByTimeAsync(UNREAD_REFRESH_MS * 2)
    expect(stats).toHaveBeenCalledTimes(1)
  })
})
