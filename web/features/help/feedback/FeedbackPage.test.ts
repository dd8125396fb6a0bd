// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'

const toasts: string[] = []
vi.mock('@/core/notifications/NotificationManager', () => ({
  NotificationManager: {
    showSuccess: (message: string) => toasts.push(`ok ${message}`),
    showError: (message: string) => toasts.push(`error ${message}`),
  },
}))
vi.mock('@/core/session/tokenStorage', () => ({ getToken: () => 't1' }))
const uploadImage = vi.fn()
vi.mock('@/core/api/services/uploadApi', () => ({ uploadApi: { uploadImage: (file: File) => uploadImage(file) } }))
vi.mock('@/features/community/feedback/feedbackApi', async (original) => ({
  ...(await original<object>()),
  feedbackApi: { listFeedback: async () => ({ success: true, data: { feedbacks: [] } }) },
}))
const compress = vi.fn()
vi.mock('./compressFeedbackImage', async (original) => ({
  ...(await original<object>()),
  compressFeedbackImage: (file: File) => compress(file),
}))

const { default: FeedbackPage } = await import('./FeedbackPage.vue')

const file = (name: string, bytes: number) => new File([new Uint8Array(bytes)], name, { type: 'image/png' })
const BIG = 2 * 1024 * 1024 + 1

async function choose(files: File[]) {
  const wrapper = mount(FeedbackPage, { global: { stubs: { FeedbackAttachmentImage: true } } })
  await flushPromises()
  const field = wrapper.get('[data-testid="feedback-files"]')
  Object.defineProperty(field.element, 'files', { value: files, configurable: true })
  await field.trigger('change')
  await flushPromises()
  return wrapper
}

describe('the feedback form uploads', () => {
  beforeEach(() => {
    setActivePinia(createPinia())
    toasts.length = 0
    uploadImage.mockReset()
    compress.mockReset()
  })

  it('uploads each file in turn, re-encoding the large ones, and goes on after a failure', async () => {
    const shrunk = file('big.png', 10)
    compress.mockResolvedValue(shrunk)
    const sent: string[] = []
    uploadImage.mockImplementation(async (f: File) => {
      sent.push(`${f.name}:${f.size}`)
      if (f.name === 'bad.png') return { success: false, message: '只支持 PNG、JPEG、GIF 或 WebP 图片' }
      return { success: true, data: { imagePath: `/uploads/images/${f.name}` } }
    })
    const wrapper = await choose([file('big.png', BIG), file('bad.png', 5), file('small.png', 5)])

    expect(sent).toEqual(['big.png:10', 'bad.png:5', 'small.png:5'])
    expect(compress).toHaveBeenCalledTimes(1)
    expect(toasts).toEqual([
      'ok 图片 big.png 较大，正在压缩...',
      'ok 图片 big.png 上传成功',
      'error bad.png: 只支持 PNG、JPEG、GIF 或 WebP 图片',
      'ok 图片 small.png 上传成功',
    ])
    expect(wrapper.text()).toContain('已上传 2 / 5 张')
  })

  it('uploads the original when re-encoding fails, and names a failure without a message', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
    compress.mockRejectedValue(new Error('图片加载失败'))
    uploadImage.mockResolvedValueOnce({ success: true, data: { imagePath: '/uploads/images/a.png' } }).mockResolvedValueOnce({ success: false })
    await choose([file('big.png', BIG), file('b.png', 5)])

    expect((uploadImage.mock.calls[0]![0] as File).size).toBe(BIG)
    expect(warn).toHaveBeenCalled()
    expect(toasts.slice(1)).toEqual(['ok 图片 big.png 上传成功', 'error b.png: 图片上传失败'])
    warn.mockRestore()
  })
})
