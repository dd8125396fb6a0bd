import { describe, expect, it } from 'vitest'
import { LINK_BATCH, linksOf, mayHaveMore, mergeLinks, type ShareLink } from './shareLinks'
import { isShareToken, shareLinkUrl, tokenFromFragment } from './shareToken'

const link = (id: number, snapshotId = 1): ShareLink => ({ id, snapshotId, days: 30, expiresAt: '2025-03-13T04:00:00Z', revokedAt: '' })
const batch = (n: number, from = 1) => Array.from({ length: n }, (_, i) => link(from + i))
const TOKEN = 'a'.repeat(21) + '_-' + 'Z9'.repeat(10)

describe('the share token form', () => {
  it.each([
    ['43 characters of the URL-safe alphabet', TOKEN, true],
    ['42 characters', TOKEN.slice(1), false],
    ['44 characters', `${TOKEN}a`, false],
    ['a "+"', `+${TOKEN.slice(1)}`, false],
    ['a "/"', `/${TOKEN.slice(1)}`, false],
    ['padding', `${TOKEN.slice(1)}=`, false],
  ])('%s', (_name, token, valid) => {
    expect(isShareToken(token)).toBe(valid)
    expect(tokenFromFragment(`#token=${token}`)).toBe(valid ? token : null)
  })

  it('reads the token from the fragment only, among other fragment keys', () => {
    expect(tokenFromFragment(`#from=mail&token=${TOKEN}`)).toBe(TOKEN)
    expect(tokenFromFragment('')).toBeNull()
    expect(shareLinkUrl('https://www.velquora.com/', TOKEN)).toBe(`https://www.velquora.com/business-review/shared#token=${TOKEN}`)
  })
})

describe('link batches', () => {
  it.each([
    [LINK_BATCH, true],
    [LINK_BATCH - 1, false],
    [0, false],
  ])('a batch of %i offers older links: %s', (n, more) => {
    expect(mayHaveMore(batch(n))).toBe(more)
  })

  it('appends a next batch and keeps the first entry of an id it repeats', () => {
    const first = batch(50, 1)
    const next = [link(50, 999), link(51)]
    const merged = mergeLinks(first, next)
    expect(merged.map(l => l.id)).toEqual([...first.map(l => l.id), 51])
    expect(merged.find(l => l.id === 50)!.snapshotId).toBe(1)
  })

  it('treats a number id and its text as one id and drops entries without one', () => {
    expect(mergeLinks([link(7)], linksOf([{ ...link(8), id: '7' }, { snapshotId: 1 }, null, link(9)])).map(l => l.id)).toEqual([7, 9])
    expect(linksOf({ list: [] })).toEqual([])
  })
})
