// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

const tokens = new Map<string, string>()
vi.mock('@/core/session/tokenStorage', () => ({ getToken: (key: string) => tokens.get(key) ?? null }))

const { default: FeedbackAttachmentImage } = await import('./FeedbackAttachmentImage.vue')

describe('FeedbackAttachmentImage', () => {
  beforeEach(() => {
    setActivePinia(createPinia())
    tokens.clear()
    URL.createObjectURL = vi.fn(() => 'blob:shot')
    URL.revokeObjectURL = vi.fn()
  })
  afterEach(() => vi.unstubAllGlobals())

  it('reloads when the token is removed elsewhere, then shows the image as unavailable', async () => {
    tokens.set('auth_token', 't1')
    const fetcher = vi.fn(async () => new Response('img', { status: 200, headers: { 'content-type': 'image/png' } }))
    vi.stubGlobal('fetch', fetcher)
    const wrapper = mount(FeedbackAttachmentImage, { props: { image: '/uploads/images/shot.png' }, global: { stubs: { WorkspaceModal: true } } })
    await flushPromises()
    expect(wrapper.find('img').attributes('src')).toBe('blob:shot')

    tokens.delete('auth_token')
    window.dispatchEvent(new StorageEvent('storage', { key: 'auth_token' }))
    await flushPromises()
    expect(wrapper.text()).toContain('图片暂时无法查看')
    expect(wrapper.text()).toContain('请先登录')
    expect(URL.revokeObjectURL).toHaveBeenCalledWith('blob:shot')
    expect(fetcher).toHaveBeenCalledTimes(1)
    wrapper.unmount()
  })

  it('lets only the newest load show its image', async () => {
    tokens.set('auth_token', 't1')
    const answers: Array<(r: Response) => void> = []
    vi.stubGlobal('fetch', vi.fn(() => new Promise<Response>((resolve) => answers.push(resolve))))
    const wrapper = mount(FeedbackAttachmentImage, { props: { image: '/uploads/images/old.png' }, global: { stubs: { WorkspaceModal: true } } })
    await wrapper.setProps({ image: '/uploads/images/new.svg' })
    answers[1]!(new Response('<svg/>', { status: 200, headers: { 'content-type': 'image/svg+xml' } }))
    await flushPromises()
    answers[0]!(new Response('img', { status: 200, headers: { 'content-type': 'image/png' } }))
    await flushPromises()
    expect(wrapper.find('img').exists()).toBe(false)
    expect(wrapper.text()).toContain('图片类型无效')
  })
})
