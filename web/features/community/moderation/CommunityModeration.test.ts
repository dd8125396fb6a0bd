// @vitest-environment happy-dom
import { flushPromises, mount } from '@vue/test-utils'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { appI18n } from '@/core/i18n/appI18n'
import { ApiFailure } from '@/core/api/apiError'
import type { CommunityApi } from '../communityApi'
import type { CommunityComment, CommunityPost } from '../communityTypes'
import CommunityModeration from './CommunityModeration.vue'

const post = (id: number, status: CommunityPost['status'], revision = 1): CommunityPost => ({
  id, status, revision, kind: 'discussion', content: `帖子${id}`, assets: [], authorName: '阿青', likeCount: 0, commentCount: 0, liked: false, createdAt: '2026-12-19T08:00:00Z',
})
const comment = (id: number, postStatus: CommunityComment['status']): CommunityComment => ({
  id, postId: 1, status: 'pending', postStatus, content: `评论${id}`, authorName: '小白', revision: 1, createdAt: '2026-12-19T08:00:00Z', postContent: '原帖',
})

/** An admin client answering from fixed lists, recording every decision. */
function fakeAdmin(overrides: Partial<CommunityApi> = {}) {
  let posts = [post(1, 'pending')]
  const calls: string[] = []
  const api = {
    listPage: vi.fn(async () => { calls.push('list'); return { posts, nextPage: null } }),
    review: vi.fn(async () => { calls.push('review'); return posts[0]! }),
    visibility: vi.fn(async () => posts[0]!),
    commentQueue: vi.fn(async () => ({ comments: [comment(5, 'hidden'), comment(6, 'published')], nextPage: null })),
    reviewComment: vi.fn(async () => comment(6, 'published')),
    feedbackCandidates: vi.fn(async () => ({ feedbacks: [{ id: 41, content: '导出的文件打不开' }, { id: 42, content: '希望支持周视图' }], hasMore: false })),
    curateFeedback: vi.fn(async () => post(9, 'published')),
    ...overrides,
  } as unknown as CommunityApi
  return { api, calls, setPosts: (next: CommunityPost[]) => (posts = next) }
}

function mountWith(api: CommunityApi) {
  return mount(CommunityModeration, { props: { api }, attachTo: document.body, global: { plugins: [appI18n], stubs: { RouterLink: { template: '<a><slot /></a>' } } } })
}

const byText = (root: ParentNode, text: string) => [...root.querySelectorAll('button')].find((b) => b.textContent?.trim() === text)!

beforeEach(() => {
  document.body.innerHTML = ''
  HTMLDialogElement.prototype.showModal ??= function (this: HTMLDialogElement) { this.setAttribute('open', '') }
})

describe('community moderation', () => {
  it('refuses a rejection whose reason is only spaces before any request', async () => {
    const { api } = fakeAdmin()
    mountWith(api)
    await flushPromises()
    byText(document, '详情').click()
    await flushPromises()
    const reason = document.querySelector('dialog textarea') as HTMLTextAreaElement
    reason.value = '   '
    reason.dispatchEvent(new Event('input'))
    byText(document.querySelector('dialog')!, '不通过').click()
    await flushPromises()
    expect(api.review).not.toHaveBeenCalled()
    expect(document.body.textContent).toContain('请填写不通过原因，仅后台记录。')
  })

  it('reloads the list after a refused decision, then shows the service message', async () => {
    const { api, calls, setPosts } = fakeAdmin({
      review: vi.fn(async () => {
        calls.push('review')
        setPosts([post(1, 'pending', 2)])
        throw new ApiFailure('内容已被其他管理员处理，请刷新后重试', { status: 409, data: null })
      }),
    })
    const wrapper = mountWith(api)
    await flushPromises()
    await wrapper.find('[data-testid="review-row"]').findAll('button').find((b) => b.text() === '审核通过')!.trigger('click')
    await flushPromises()
    expect(calls).toEqual(['list', 'review', 'list'])
    expect(wrapper.text()).toContain('内容已被其他管理员处理，请刷新后重试')
    expect(api.listPage).toHaveBeenLastCalledWith('public', 'pending', undefined, 1)
  })

  it('disables every comment action while the comment’s post is not published', async () => {
    const { api } = fakeAdmin()
    const wrapper = mountWith(api)
    await flushPromises()
    await wrapper.findAll('button').find((b) => b.text() === '评论')!.trigger('click')
    await flushPromises()
    const [hiddenPost, publishedPost] = wrapper.findAll('[data-testid="comment-row"]')
    expect(hiddenPost!.findAll('button').filter((b) => b.text() !== '详情').every((b) => b.attributes('disabled') !== undefined)).toBe(true)
    expect(publishedPost!.findAll('button').filter((b) => b.text() !== '详情').every((b) => b.attributes('disabled') === undefined)).toBe(true)
    await hiddenPost!.findAll('button').find((b) => b.text() === '详情')!.trigger('click')
    await flushPromises()
    expect(document.querySelector('dialog')!.textContent).toContain('原帖已收起，暂不能审核。恢复原帖后可继续处理。')
  })

  it('sends a comment\'s typed reason with its rejection, reloads and says what was done', async () => {
    const pending = { ...comment(7, 'published'), status: 'pending' as const }
    const { api } = fakeAdmin({ commentQueue: vi.fn(async () => ({ comments: [pending, comment(6, 'published')], nextPage: null })) })
    const wrapper = mountWith(api)
    await flushPromises()
    await wrapper.findAll('button').find((b) => b.text() === '评论')!.trigger('click')
    await flushPromises()
    await wrapper.findAll('[data-testid="comment-row"]')[0]!.findAll('button').find((b) => b.text() === '详情')!.trigger('click')
    await flushPromises()
    const reason = document.querySelector('dialog textarea') as HTMLTextAreaElement
    reason.value = '含广告链接'
    reason.dispatchEvent(new Event('input'))
    await flushPromises()
    byText(document.querySelector('dialog')!, '不通过').click()
    await flushPromises()
    expect(api.reviewComment).toHaveBeenCalledWith(expect.objectContaining({ id: 7 }), 'reject', '含广告链接')
    expect(api.commentQueue).toHaveBeenCalledTimes(2)
    expect(wrapper.find('[role="status"]').text()).toBe('已处理')
  })

  it('clears the public text when another candidate is chosen', async () => {
    const { api } = fakeAdmin()
    const wrapper = mountWith(api)
    await flushPromises()
    await wrapper.findAll('button').find((b) => b.text() === '整理反馈')!.trigger('click')
    await flushPromises()
    // The service said there are no more: nothing older to ask for.
    expect(wrapper.findAll('button').map((b) => b.text())).not.toContain('加载更早的反馈')
    const select = wrapper.find('[data-testid="curation-select"]')
    await select.setValue('41')
    await wrapper.find('.cm-curation textarea').setValue('希望导出更稳定')
    await select.setValue('42')
    expect((wrapper.find('.cm-curation textarea').element as HTMLTextAreaElement).value).toBe('')
    expect(api.curateFeedback).not.toHaveBeenCalled()
  })
})
