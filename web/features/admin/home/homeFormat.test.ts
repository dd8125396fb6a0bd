import { describe, expect, it } from 'vitest'
import { formatCount, homePlatformLabel, isPlainPrimaryClick, trendPoints } from './homeFormat'

describe('home formatting', () => {
  it.each([[12345, '12,345'], [0, '0'], [undefined, '—'], [null, '—'], ['x', '—'], [2.6, '3']])('%o → %s', (value, text) => {
    expect(formatCount(value)).toBe(text)
  })

  it('places the polyline by the box coordinates, the largest value at the top', () => {
    expect(trendPoints([0, 5, 10])).toBe('30,150 285,85 540,20')
    expect(trendPoints([0, 0])).toBe('30,150 540,150')
    expect(trendPoints([4])).toBe('30,20')
  })

  it.each([
    ['web', '网页'], ['wechat_miniapp', '小程序'], ['desktop', '桌面'], ['desktop-macos', '桌面（macOS）'],
    ['desktop-windows', '桌面（Windows）'], ['desktop-haiku', '桌面（haiku）'], ['car', 'car'], [undefined, ''],
  ])('labels the platform %o as "%s" in the home table', (value, label) => {
    expect(homePlatformLabel(value)).toBe(label)
  })

  it.each([
    ['a plain click', {}, true],
    ['Ctrl', { ctrlKey: true }, false],
    ['Cmd', { metaKey: true }, false],
    ['Shift', { shiftKey: true }, false],
    ['the middle button', { button: 1 }, false],
  ])('%s is handled: %s', (_name, init, handled) => {
    expect(isPlainPrimaryClick({ button: 0, ctrlKey: false, metaKey: false, shiftKey: false, altKey: false, ...init } as MouseEvent)).toBe(handled)
  })
})
