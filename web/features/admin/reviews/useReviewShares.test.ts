// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest'
import type { ReviewAnswer, ReviewApi } from './adminReviewApi'
import type { ShareLink } from './shareLinks'
import { shareOrigin } from './shareOrigin'
import { CREATED_NOTICE, useReviewShares } from './useReviewShares'

const TOKEN = 'T'.repeat(40) + '_-9'
const link = (id: number): ShareLink => ({ id, snapshotId: 20250311, days: 30, expiresAt: '2025-03-13T04:00:00Z', revokedAt: '' })
const answer = <T>(data: T, ok = true, success = true): ReviewAnswer<T> => ({ ok, body: { success, data } })

function fakeApi(over: Partial<ReviewApi> = {}): ReviewApi {
  return {
    review: vi.fn(),
    shares: vi.fn(async () => answer<unknown[]>([link(2), link(1)])),
    createShare: vi.fn(async () => answer({ token: TOKEN, id: 9, expiresAt: '2025-03-13T04:00:00Z' })),
    revokeShare: vi.fn(async () => answer({})),
    ...over,
  } as ReviewApi
}

const settle = () => new Promise(resolve => setTimeout(resolve, 0))

describe('creating a read-only link', () => {
  it('shows the link on the page origin with its notice and reloads the list', async () => {
    const api = fakeApi()
    const shares = useReviewShares(api)
    await shares.create(20250311, 30)
    expect(shares.created.value).toEqual({ id: 9, url: `${window.location.origin}/business-review/shared#token=${TOKEN}`, expiresAt: '2025-03-13T04:00:00Z' })
    expect(shares.notice.value).toBe(CREATED_NOTICE)
    expect(api.createShare).toHaveBeenCalledWith(20250311, 30)
    await settle()
    expect(shares.loadedCount.value).toBe(2)
  })

  it.each([
    ['a malformed token', answer({ token: TOKEN.slice(1), id: 9 })],
    ['success false', answer({ token: TOKEN, id: 9 }, true, false)],
    ['a refused status', answer({ token: TOKEN, id: 9 }, false)],
  ])('never shows a link from %s', async (_name, refused) => {
    const shares = useReviewShares(fakeApi({ createShare: vi.fn(async () => refused) }))
    await shares.create(20250311, 30)
    expect(shares.created.value).toBeNull()
    expect(shares.notice.value).toBe('生成失败，没有取得可用链接。请重试。')
  })

  it('points a link made inside the desktop shell at the product site', () => {
    const shell = { __VELQUORA_INTERNALS__: { invoke: vi.fn() }, location: { origin: 'velquora://localhost' } } as unknown as Window
    expect(shareOrigin(shell)).toMatch(/^https:\/\//)
  })
})

describe('revoking and listing links', () => {
  it('clears the shown link once it is revoked, and sends nothing when the question is declined', async () => {
    const api = fakeApi()
    let answerYes = false
    const shares = useReviewShares(api, () => answerYes)
    await shares.create(20250311, 30)
    await shares.revoke(9)
    expect(api.revokeShare).not.toHaveBeenCalled()
    answerYes = true
    await shares.revoke(9)
    expect(api.revokeShare).toHaveBeenCalledWith(9)
    expect([shares.created.value, shares.notice.value]).toEqual([null, '链接已作废。'])
  })

  it('keeps the shown link when the revoke is refused', async () => {
    const shares = useReviewShares(fakeApi({ revokeShare: vi.fn(async () => answer({}, false, false)) }), () => true)
    await shares.create(20250311, 30)
    await shares.revoke(9)
    expect(shares.created.value?.id).toBe(9)
    expect(shares.notice.value).toBe('作废失败，不能认为链接已失效；请重试。')
  })

  it('appends the next batch before the last loaded id, and keeps the list when a load fails', async () => {
    const full = Array.from({ length: 50 }, (_, i) => link(60 - i))
    const shares = vi.fn()
      .mockResolvedValueOnce(answer<unknown[]>(full))
      .mockResolvedValueOnce(answer<unknown[]>([link(11), link(10)]))
      .mockResolvedValueOnce(answer<unknown[]>([], false, false))
    const list = useReviewShares(fakeApi({ shares }))
    await list.loadLinks()
    expect([list.loadedCount.value, list.hasMore.value]).toEqual([50, true])
    await list.loadLinks(true)
    expect(shares).toHaveBeenLastCalledWith(11, expect.anything())
    expect([list.loadedCount.value, list.hasMore.value]).toEqual([51, false])
    await list.loadLinks()
    expect(list.loadedCount.value).toBe(51)
    expect(list.listError.value).toBe('分享列表未更新；不能将未知或上次结果视为全部链接已作废。')
  })
})
