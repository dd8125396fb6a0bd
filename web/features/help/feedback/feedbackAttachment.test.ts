import { describe, expect, it, vi } from 'vitest'
import { attachmentFileName, fetchAttachment, mimeEssence } from './feedbackAttachment'

describe('attachmentFileName', () => {
  it.each([
    ['/uploads/images/x.png', 'x.png'],
    ['/UPLOADS/images/x.png', 'x.png'],
    ['https://cdn.example/uploads/images/a%20b.jpg', 'a b.jpg'],
    ['/uploads/images/x.png?v=2#top', 'x.png'],
    ['/uploads/images/a%2Fb.png', null],
    ['/uploads/images/../x.png', null],
    ['/uploads/images/%2e%2e/x.png', null],
    ['/uploads/images/%2e%2e', null],
    ['/uploads/images/%252e.png', null],
    ['/uploads/images/a\\b.png', null],
    ['/uploads/images/a%5Cb.png', null],
    ['/uploads/images/a%0Ab.png', null],
    ['/uploads/images/%E0%A4%A', null],
    ['/uploads/other/x.png', null],
    ['/uploads/images/', null],
    ['', null],
    [42, null],
  ])('%j → %j', (image, name) => {
    expect(attachmentFileName(image)).toBe(name)
  })
})

describe('fetchAttachment', () => {
  const base = { apiBase: 'http://127.0.0.1:3000/api/', token: 't1', signal: new AbortController().signal }
  const answer = (status: number, type: string) =>
    vi.fn(async () => new Response(status === 200 ? 'img' : null, { status, headers: { 'content-type': type } }))

  it('asks the service with the token, no cache and no redirects', async () => {
    const fetcher = answer(200, 'IMAGE/PNG; charset=binary')
    const blob = await fetchAttachment({ ...base, image: '/uploads/images/a b.png', fetch: fetcher })
    expect(blob).toBeInstanceOf(Blob)
    expect(fetcher).toHaveBeenCalledWith('http://127.0.0.1:3000/api/feedback-attachments/a%20b.png', expect.objectContaining({
      headers: { Authorization: 'Bearer t1' }, cache: 'no-store', redirect: 'error',
    }))
  })

  it.each([
    ['a refused path', { image: '/uploads/x.png' }, answer(200, 'image/png'), 'path'],
    ['no token', { token: null }, answer(200, 'image/png'), 'signedOut'],
    ['an error status', {}, answer(404, 'image/png'), 'unavailable'],
    ['an svg', {}, answer(200, 'image/svg+xml'), 'type'],
    ['a redirect', {}, vi.fn(async () => { throw new TypeError('redirect') }), 'unavailable'],
  ])('%s fails as %s', async (_name, over, fetcher, failure) => {
    const result = await fetchAttachment({ ...base, image: '/uploads/images/x.png', ...over, fetch: fetcher })
    expect(result).toBe(failure)
    if (failure === 'path' || failure === 'signedOut') expect(fetcher).not.toHaveBeenCalled()
  })

  it('reads the essence of a content type', () => {
    expect(mimeEssence(' Image/JPEG ; q=1')).toBe('image/jpeg')
    expect(mimeEssence(null)).toBe('')
  })
})
