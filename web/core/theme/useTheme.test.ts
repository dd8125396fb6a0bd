// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

const reports = vi.hoisted(() => ({ token: null as string | null, sent: [] as Record<string, unknown>[] }))
vi.mock('@/core/session/tokenStorage', () => ({ getToken: () => reports.token }))
vi.mock('@/core/activity/activityLog', () => ({ logFeatureUsage: (detail: Record<string, unknown>) => reports.sent.push(detail) }))

import { setUserZoneSource } from '@/core/time/userTimezone'
import { resetThemeStateForTests, themeState } from './themeState'
import { initTheme, resetThemeFollowerForTests, setLiquidPalette, setTheme, toggleTheme, useTheme } from './useTheme'

const INTRO = 'brevana-theme-intro-20261015'

function freshPage(stored: Record<string, string> = {}): void {
  localStorage.clear()
  for (const [key, value] of Object.entries({ [INTRO]: 'done', ...stored })) localStorage.setItem(key, value)
  resetThemeStateForTests()
  resetThemeFollowerForTests()
  reports.sent.length = 0
}

function signIn(id: unknown = 7): void {
  reports.token = 'token-a'
  localStorage.setItem('user_info', JSON.stringify({ id, email: 'a@b.c', nickname: 'a' }))
}

const actions = () => reports.sent.map((r) => `${r.preferenceType}:${r.action}:${r.preferenceValue}`)

beforeEach(() => {
  // Days are cut in the user's zone; 02:00 UTC is 10:00 there.
  setUserZoneSource(() => ({ timezone: 'Asia/Shanghai' }))
  vi.useFakeTimers({ toFake: ['Date'] })
  vi.setSystemTime(new Date('2026-10-20T02:00:00Z'))
  reports.token = null
  freshPage()
})
afterEach(() => {
  vi.useRealTimers()
  setUserZoneSource(null)
})

describe('choosing a theme', () => {
  it('applies, stores and reports a change once; choosing the same theme again does nothing', () => {
    signIn()
    useTheme()
    setTheme('night')
    setTheme('night')
    expect(document.documentElement.getAttribute('data-theme')).toBe('night')
    expect(document.documentElement.getAttribute('data-bs-theme')).toBe('dark')
    expect(localStorage.getItem('brevana-theme')).toBe('night')
    expect(actions()).toEqual(['app_theme:select:night'])
    expect(reports.sent[0]).toMatchObject({ featureKey: 'app_theme_preference', actionName: '选择主题', preferenceLabel: '玄墨夜' })
  })

  it('migrates an old key and toggles between dark and liquid', () => {
    useTheme()
    setTheme('light')
    expect(themeState.theme.value).toBe('classic')
    toggleTheme()
    expect(themeState.theme.value).toBe('night')
    toggleTheme()
    expect(themeState.theme.value).toBe('liquid')
    expect(document.documentElement.hasAttribute('data-bs-theme')).toBe(false)
  })

  it('keeps the last palette while a non-liquid theme is current', () => {
    useTheme()
    setLiquidPalette('rose')
    setTheme('night')
    setTheme('liquid')
    expect(themeState.liquidPalette.value).toBe('rose')
    expect(document.documentElement.getAttribute('data-liquid-palette')).toBe('rose')
  })
})

describe('daily reports', () => {
  it('sends one theme snapshot a day for a signed-in user, and another the next day', () => {
    signIn()
    freshPage({ 'brevana-theme': 'ink', user_info: localStorage.getItem('user_info')! })
    initTheme()
    initTheme()
    expect(actions()).toEqual(['app_theme:snapshot:ink'])
    expect(localStorage.getItem('brevana-theme-report')).toBe('2026-10-20:ink')

    vi.setSystemTime(new Date('2026-10-21T02:00:00Z'))
    initTheme()
    expect(actions()).toEqual(['app_theme:snapshot:ink', 'app_theme:snapshot:ink'])
  })

  it('sends nothing without a session token, not even a choice', () => {
    initTheme()
    setTheme('night')
    setTheme('liquid')
    setLiquidPalette('rose')
    expect(reports.sent).toEqual([])
  })

  it('reports the palette once a day while a liquid theme is current, and every palette choice', () => {
    signIn()
    initTheme()
    initTheme()
    setLiquidPalette('blue')
    setLiquidPalette('blue')
    expect(actions()).toEqual(['app_theme:snapshot:liquid', 'app_palette:snapshot:flow', 'app_palette:select:blue'])
    expect(reports.sent[2]).toMatchObject({ actionName: '选择配色', preferenceLabel: '冰蓝' })
    expect(localStorage.getItem('brevana-palette-report:7')).toBe('2026-10-20')
  })

  it.each([['007'], [0], [-3], [1.5]])('skips palette reports for a stored user id of %j', (id) => {
    signIn(id)
    initTheme()
    setLiquidPalette('green')
    expect(actions().filter((a) => a.startsWith('app_palette'))).toEqual([])
  })

  it('skips palette reports while a non-liquid theme is current', () => {
    signIn()
    freshPage({ 'brevana-theme': 'mist', user_info: localStorage.getItem('user_info')! })
    initTheme()
    setLiquidPalette('green')
    expect(actions()).toEqual(['app_theme:snapshot:mist'])
  })
})

describe('when storage refuses writes', () => {
  it('keeps a palette choice for this page and says so', () => {
    useTheme()
    vi.spyOn(window, 'localStorage', 'get').mockImplementation(() => {
      throw new DOMException('blocked', 'SecurityError')
    })
    setLiquidPalette('purple')
    expect(themeState.liquidPalette.value).toBe('purple')
    expect(themeState.paletteSessionOnly.value).toBe(true)
    setTheme('cream')
    expect(themeState.storageFailed.value).toBe(true)
    expect(document.documentElement.getAttribute('data-theme')).toBe('cream')
  })
})
