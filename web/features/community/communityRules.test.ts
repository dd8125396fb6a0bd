import { describe, expect, it } from 'vitest'
import type { CommunityPost } from './communityTypes'
import type { Feedback } from './feedback/feedbackApi'
import {
  avatarLetter, avatarSource, countBadge, imageSelectionRefusal, listedMessages, mergeMyPublications,
  messageFeedbackId, messageTitle, nextFeedbackPage, normalizeTab,
} from './communityRules'

const png = (size = 100) => ({ type: 'image/png', size })
const post = (id: number, createdAt: string, mine = true) => ({ id, createdAt, mine, content: '', assets: [] }) as unknown as CommunityPost
const feedback = (id: number, createdAt: string) => ({ id, createdAt, content: '', status: 'pending' }) as Feedback

describe('community rules', () => {
  it.each([['messages', 'messages'], ['unknown', 'discussion'], [undefined, 'discussion'], [['feedback'], 'discussion']])('tab %j opens %s', (tab, open) => {
    expect(normalizeTab(tab)).toBe(open)
  })

  it.each([
    ['six files', Array.from({ length: 6 }, () => png()), '最多选择5张图片。'],
    ['a GIF', [{ type: 'image/gif', size: 10 }], '仅支持 JPG、PNG、WebP，每张不超过5MB。'],
    ['an empty file', [png(0)], '仅支持 JPG、PNG、WebP，每张不超过5MB。'],
    ['a file over 5 MB', [png(5 * 1024 * 1024 + 1)], '仅支持 JPG、PNG、WebP，每张不超过5MB。'],
    ['five pictures', Array.from({ length: 5 }, () => png()), null],
  ])('refuses %s with its text', (_name, files, refusal) => {
    expect(imageSelectionRefusal(files)).toBe(refusal)
  })

  it.each([
    ['javascript:x', null],
    ['https://cdn.example/a.png', 'https://cdn.example/a.png'],
    ['data:image/svg+xml;base64,PHN2Zz4=', null],
    ['data:image/png;base64,iVBORw0=', 'data:image/png;base64,iVBORw0='],
    ['/etc/passwd', null],
  ])('avatar %s is shown from %s', (avatar, source) => {
    expect(avatarSource(avatar)).toBe(source)
  })

  it('draws the initial of the trimmed name, else 友', () => {
    expect([avatarLetter('  小明'), avatarLetter(''), avatarLetter(undefined)]).toEqual(['小', '友', '友'])
  })

  it.each([
    [{ id: 'private-feedback:42', kind: 'private-feedback', feedbackId: null }, 42],
    [{ id: 'interaction:7', kind: 'interaction', feedbackId: 9 }, 9],
    [{ id: 'interaction:7', kind: 'interaction', feedbackId: null }, null],
    [{ id: 'private-feedback:x', kind: 'private-feedback' }, null],
  ])('message %j opens feedback %s', (message, id) => {
    expect(messageFeedbackId(message as never)).toBe(id)
  })

  it('lists only answered feedback and the three interaction kinds, with their titles', () => {
    const items = [
      { id: 'a', kind: 'private-feedback', reply: ' ', updatedAt: '' },
      { id: 'b', kind: 'private-feedback', reply: '已修复', updatedAt: '' },
      { id: 'c', kind: 'interaction', eventKind: 'like', updatedAt: '' },
      { id: 'd', kind: 'interaction', eventKind: 'reply', actorName: '阿青', updatedAt: '' },
      { id: 'e', kind: 'interaction', eventKind: 'comment', updatedAt: '' },
    ]
    expect(listedMessages(items).map(messageTitle)).toEqual(['你的反馈有更新', '阿青回复了你', '有人评论了你的内容'])
  })

  it('merges own posts and feedback newest first, each once across pages', () => {
    const first = mergeMyPublications([post(1, '2026-12-01'), post(2, '2026-12-03', false)], [feedback(1, '2026-12-02')])
    const both = mergeMyPublications([post(1, '2026-12-01')], [feedback(5, '2026-11-30'), feedback(1, '2026-12-02')], first)
    expect(both.map((p) => p.key)).toEqual(['feedback:1', 'post:1', 'feedback:5'])
  })

  it('pages feedback up to totalPages and then stops', () => {
    const pages: number[] = [1]
    for (let next = nextFeedbackPage(1, 3); next; next = nextFeedbackPage(next, 3)) pages.push(next)
    expect(pages).toEqual([1, 2, 3])
    expect(countBadge(100)).toBe('99+')
  })
})
