import { afterEach, describe, expect, it } from 'vitest'
import { getDeviceTimezone, getUserTimezone, resolveUserTimezone, setUserZoneSource, type ZoneUser } from './userTimezone'

describe('resolveUserTimezone', () => {
  it.each<[string, ZoneUser | null, string | undefined, string]>([
    ['settings "auto" falls to the account zone', { settings: { timezone: 'auto' }, timezone: 'Europe/Paris' }, 'Asia/Tokyo', 'Europe/Paris'],
    ['settings win over the account zone', { settings: { timezone: 'Asia/Seoul' }, timezone: 'Europe/Paris' }, 'UTC', 'Asia/Seoul'],
    ['both empty falls to the device', { settings: { timezone: '' }, timezone: '' }, 'Asia/Tokyo', 'Asia/Tokyo'],
    ['no user falls to the device', null, 'America/Denver', 'America/Denver'],
    ['names the platform refuses are skipped', { settings: { timezone: 'Mars/Base' }, timezone: 42 }, 'Nowhere/Else', 'Asia/Shanghai'],
    ['no settings object', { timezone: 'Pacific/Auckland' }, undefined, 'Pacific/Auckland'],
  ])('%s', (_name, user, device, zone) => {
    expect(resolveUserTimezone(user, device)).toBe(zone)
  })
})

describe('getUserTimezone', () => {
  afterEach(() => setUserZoneSource(null))

  it('reads the user the session store registered', () => {
    setUserZoneSource(() => ({ settings: { timezone: 'Asia/Tokyo' } }))
    expect(getUserTimezone()).toBe('Asia/Tokyo')
  })

  it('treats a failing store as no user', () => {
    setUserZoneSource(() => {
      throw new Error('store not ready')
    })
    expect(getUserTimezone()).toBe(getDeviceTimezone() ?? 'Asia/Shanghai')
  })
})
