// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

const api = vi.hoisted(() => ({ resolveCity: vi.fn() }))
vi.mock('@/core/api/services/locationApi', () => ({ locationApi: api }))

import {
  captureLocationIfEnabled,
  captureLocationSnapshot,
  clearLocationSnapshot,
  locationErrorText,
  locationLabel,
  resolveLocationLabel,
  type LocationSnapshot,
} from './locationSnapshot'

type Answer = (ok: PositionCallback, fail: PositionErrorCallback) => void

function stubGeolocation(answer: Answer) {
  const getCurrentPosition = vi.fn((ok: PositionCallback, fail: PositionErrorCallback) => answer(ok, fail))
  vi.stubGlobal('navigator', { geolocation: { getCurrentPosition } })
  return getCurrentPosition
}

const at = (latitude: number, longitude: number, accuracy = 12.6): Answer => (ok) =>
  ok({ coords: { latitude, longitude, accuracy }, timestamp: Date.now() } as GeolocationPosition)

beforeEach(() => {
  vi.useFakeTimers()
  vi.setSystemTime(new Date('2026-03-10T08:00:00Z'))
  vi.stubGlobal('isSecureContext', true)
  sessionStorage.clear()
  api.resolveCity.mockReset()
  api.resolveCity.mockResolvedValue('杭州')
})
afterEach(() => vi.useRealTimers())

describe('captureLocationSnapshot', () => {
  it('builds a rounded snapshot with the city and keeps it for the account', async () => {
    stubGeolocation(at(30.27419876, 120.15514321))
    const snapshot = await captureLocationSnapshot(7)
    expect(snapshot).toEqual({
      latitude: 30.274199, longitude: 120.155143, accuracy: 13, label: '杭州', source: 'browser',
      capturedAt: '2026-03-10T08:00:00.000Z',
    })
    expect(JSON.parse(sessionStorage.getItem('bv_location_snapshot_7')!)).toEqual(snapshot)
  })

  it('reuses the snapshot for 300 s and asks again at 301 s', async () => {
    const ask = stubGeolocation(at(30, 120))
    await captureLocationSnapshot(7)
    vi.advanceTimersByTime(300_000)
    await captureLocationSnapshot(7)
    expect(ask).toHaveBeenCalledTimes(1)
    vi.advanceTimersByTime(1000)
    await captureLocationSnapshot(7)
    expect(ask).toHaveBeenCalledTimes(2)
    await captureLocationSnapshot(7, { force: true })
    expect(ask).toHaveBeenCalledTimes(3)
    expect(api.resolveCity).toHaveBeenCalledTimes(3)
  })

  it('keeps accounts apart and drops a cleared or unreadable snapshot', async () => {
    const ask = stubGeolocation(at(30, 120))
    await captureLocationSnapshot(7)
    await captureLocationSnapshot(null)
    expect(sessionStorage.getItem('bv_location_snapshot_guest')).not.toBeNull()
    clearLocationSnapshot(7)
    await captureLocationSnapshot(7)
    sessionStorage.setItem('bv_location_snapshot_7', '{"latitude":"x"}')
    await captureLocationSnapshot(7)
    expect(ask).toHaveBeenCalledTimes(4)
  })

  it.each([
    ['a failed lookup', () => Promise.reject(new Error('down'))],
    ['an empty city', () => Promise.resolve('  ')],
  ])('leaves the label out after %s', async (_name, lookup) => {
    stubGeolocation(at(30, 120))
    api.resolveCity.mockImplementation(lookup)
    const snapshot = await captureLocationSnapshot(7)
    expect(snapshot).not.toHaveProperty('label')
  })

  it('gives up on a slow city lookup after 3 s', async () => {
    stubGeolocation(at(30, 120))
    api.resolveCity.mockReturnValue(new Promise(() => undefined))
    const pending = captureLocationSnapshot(7)
    await vi.advanceTimersByTimeAsync(3000)
    expect(await pending).not.toHaveProperty('label')
  })

  it('ends an unanswered permission prompt after 8 s with the time-out text', async () => {
    stubGeolocation(() => undefined)
    const pending = captureLocationSnapshot(7)
    const outcome = expect(pending).rejects.toThrow('获取位置超时，请稍后重试')
    await vi.advanceTimersByTimeAsync(8000)
    await outcome
  })

  it.each([
    [1, '定位权限未开启，请在浏览器地址栏中允许位置权限'],
    [2, '暂时无法获取当前位置，请稍后重试'],
    [3, '获取位置超时，请稍后重试'],
  ])('fails with the text of platform code %i', async (code, text) => {
    stubGeolocation((_ok, fail) => fail({ code } as GeolocationPositionError))
    const failure = await captureLocationSnapshot(7).catch((e: unknown) => e)
    expect(locationErrorText(failure)).toBe(text)
  })

  it('fails outside a secure context and without geolocation', async () => {
    vi.stubGlobal('navigator', {})
    expect(locationErrorText(await captureLocationSnapshot(7).catch((e: unknown) => e))).toBe('当前浏览器不支持定位')
    vi.stubGlobal('isSecureContext', false)
    expect(locationErrorText(await captureLocationSnapshot(7).catch((e: unknown) => e))).toBe('定位需要通过 HTTPS 安全连接使用')
    expect(locationErrorText(new Error('?'))).toBe('暂时无法获取当前位置')
  })
})

describe('captureLocationIfEnabled', () => {
  it('asks only when the setting is on', async () => {
    const ask = stubGeolocation(at(30, 120))
    expect(await captureLocationIfEnabled(undefined, 7)).toBeNull()
    expect(await captureLocationIfEnabled({ enabled: false }, 7)).toBeNull()
    expect(ask).not.toHaveBeenCalled()
    expect(await captureLocationIfEnabled({ enabled: true }, 7)).toMatchObject({ label: '杭州' })
  })
})

describe('place labels', () => {
  const place = (label?: string): LocationSnapshot => ({
    latitude: 30.123456, longitude: 120.654321, accuracy: null, source: 'browser',
    capturedAt: '2026-03-10T08:00:00Z', ...(label === undefined ? {} : { label }),
  })

  it('reads the label, else a neutral note', () => {
    expect(locationLabel(null)).toBe('')
    expect(locationLabel(place(' 上海 '))).toBe('上海')
    expect(locationLabel(place('  '))).toBe('已记录位置')
  })

  it('shares one lookup for the same place and uses its own label first', async () => {
    const [a, b] = await Promise.all([resolveLocationLabel(place()), resolveLocationLabel({ ...place(), latitude: 30.12346 })])
    expect([a, b]).toEqual(['杭州', '杭州'])
    expect(api.resolveCity).toHaveBeenCalledTimes(1)
    expect(await resolveLocationLabel(place('北京'))).toBe('北京')
    expect(api.resolveCity).toHaveBeenCalledTimes(1)
  })
})
