// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest'
import { nextTick } from 'vue'

async function freshI18n(stored?: string) {
  localStorage.clear()
  if (stored !== undefined) localStorage.setItem('bv-lang', stored)
  vi.resetModules()
  return import('./appI18n')
}

afterEach(() => localStorage.clear())

describe('appI18n', () => {
  it('starts in Simplified Chinese with the document language zh-CN when nothing is stored', async () => {
    const { appI18n } = await freshI18n()
    expect(appI18n.global.locale.value).toBe('zh')
    expect(appI18n.global.t('app.tokenExpired')).toBe('登录已过期')
    expect(document.documentElement.lang).toBe('zh-CN')
  })

  it('starts in the stored language and falls back per text', async () => {
    const { appI18n } = await freshI18n('zh-TW')
    expect(appI18n.global.t('app.relogin')).toBe('重新登入')
    expect(appI18n.global.t('interface202610.fix')).toBe('修復')
    expect(document.documentElement.lang).toBe('zh-TW')
  })

  it('shows Chinese and uses the stored value as document language when it is no locale', async () => {
    const { appI18n } = await freshI18n('klingon')
    expect(appI18n.global.t('app.relogin')).toBe('重新登录')
    expect(document.documentElement.lang).toBe('klingon')
  })

  it('switches every text and the document language with chooseLocale, and stores the choice', async () => {
    const { appI18n, chooseLocale } = await freshI18n()
    chooseLocale('ja')
    await nextTick()
    expect(appI18n.global.t('interface202610.newVersion')).toBe('新バージョン')
    expect(document.documentElement.lang).toBe('ja')
    expect(localStorage.getItem('bv-lang')).toBe('ja')
  })

  it('toggles the footer language between zh and en without storing it', async () => {
    const { appI18n, toggleChineseEnglish } = await freshI18n('ko')
    toggleChineseEnglish()
    expect(appI18n.global.locale.value).toBe('zh')
    toggleChineseEnglish()
    expect(appI18n.global.locale.value).toBe('en')
    appI18n.global.locale.value = 'zh-TW'
    toggleChineseEnglish()
    expect(appI18n.global.locale.value).toBe('en')
    expect(localStorage.getItem('bv-lang')).toBe('ko')
  })
})
