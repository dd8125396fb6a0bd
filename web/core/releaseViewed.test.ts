import { describe, expect, it } from 'vitest'
import { releaseInfo } from './releaseInfo'
import { isReleaseViewed, markReleaseViewed, shouldOfferWhatsNew } from './releaseViewed'

function memoryStorage(entries: Record<string, string> = {}) {
  const map = new Map(Object.entries(entries))
  return { get: (k: string) => map.get(k) ?? null, set: (k: string, v: string) => Boolean(map.set(k, v)), map }
}

describe('shouldOfferWhatsNew', () => {
  it.each([
    ['an account made a minute before the release start', { createdAt: '2026-10-18T23:59:00+08:00' }, true],
    ['an account made at the release start', { createdAt: '2026-10-19T00:00:00+08:00' }, false],
    ['the same instant written in UTC', { createdAt: '2026-10-18T16:00:00Z' }, false],
    ['a time without offset, read on the UTC+8 clock', { createdAt: '2026-10-18 23:59:00' }, true],
    ['a user without createdAt', {}, true],
    ['a createdAt that does not parse', { createdAt: 'soon' }, true],
  ])('%s', (_name, user, offered) => {
    expect(shouldOfferWhatsNew({ user, adminPage: false, info: releaseInfo, storage: memoryStorage() })).toBe(offered)
  })

  it('is never offered signed out, on an admin page or once acknowledged', () => {
    const user = { createdAt: '2025-01-01T00:00:00+08:00' }
    const viewed = memoryStorage()
    markReleaseViewed(releaseInfo, viewed)
    expect(shouldOfferWhatsNew({ user: null, adminPage: false, info: releaseInfo, storage: memoryStorage() })).toBe(false)
    expect(shouldOfferWhatsNew({ user, adminPage: true, info: releaseInfo, storage: memoryStorage() })).toBe(false)
    expect(shouldOfferWhatsNew({ user, adminPage: false, info: releaseInfo, storage: viewed })).toBe(false)
  })
})

describe('the release-viewed marker', () => {
  it('writes version, release date and the instant', () => {
    const storage = memoryStorage()
    markReleaseViewed(releaseInfo, storage, new Date('2026-10-20T01:02:03Z'))
    expect(Object.fromEntries(storage.map)).toEqual({
      last_viewed_version: '3.0.3',
      last_viewed_release_date: '2026-10-19',
      last_viewed_date: '2026-10-20T01:02:03.000Z',
    })
  })

  it('counts an older release as not viewed', () => {
    const storage = memoryStorage({ last_viewed_version: '3.0.2', last_viewed_release_date: '2026-10-19' })
    expect(isReleaseViewed(releaseInfo, storage)).toBe(false)
  })
})
