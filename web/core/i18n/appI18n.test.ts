// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest'
import { nextTick } from 'vue'
import { interfaceStringTable } from '@/locales/interfaceStringTable'
import { todoStringTable } from '@/locales/todoStringTable'
import { assembleCatalogues } from './assembleCatalogues'
import { handWrittenNamespaces } from './handWrittenNamespaces'
import { LOCALES } from './locales'
import type { MessageTree } from './messageTree'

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

  it('starts in the stored language and, once its texts are loaded, falls back per text', async () => {
    const { appI18n, loadLocale } = await freshI18n('zh-TW')
    await loadLocale(appI18n.global.locale.value)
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
    await chooseLocale('ja')
    await nextTick()
    expect(appI18n.global.t('interface202610.newVersion')).toBe('新バージョン')
    expect(document.documentElement.lang).toBe('ja')
    expect(localStorage.getItem('bv-lang')).toBe('ja')
  })

  it('toggles the footer language between zh and en without storing it', async () => {
    const { appI18n, toggleChineseEnglish } = await freshI18n('ko')
    await toggleChineseEnglish()
    expect(appI18n.global.locale.value).toBe('zh')
    await toggleChineseEnglish()
    expect(appI18n.global.locale.value).toBe('en')
    appI18n.global.locale.value = 'zh-TW'
    await toggleChineseEnglish()
    expect(appI18n.global.locale.value).toBe('en')
    expect(localStorage.getItem('bv-lang')).toBe('ko')
  })

  it('starts with the source texts only and brings a chosen locale in before switching to it', async () => {
    const { appI18n, chooseLocale } = await freshI18n()
    expect(appI18n.global.availableLocales).toEqual(['zh'])
    const switching = chooseLocale('en')
    expect(appI18n.global.locale.value).toBe('zh')
    await switching
    expect(appI18n.global.locale.value).toBe('en')
    expect(appI18n.global.getLocaleMessage('en')).toHaveProperty('auth')
  })

  it('brings the texts of a locale set directly in as well', async () => {
    const { appI18n } = await freshI18n()
    appI18n.global.locale.value = 'ja'
    await vi.waitFor(() => expect(appI18n.global.t('interface202610.newVersion')).toBe('新バージョン'))
  })

  it('lets the last of two quick choices win', async () => {
    const { appI18n, chooseLocale } = await freshI18n()
    await Promise.all([chooseLocale('ja'), chooseLocale('en')])
    expect(appI18n.global.locale.value).toBe('en')
  })

  it('holds every hand-written text once each locale and the page texts are loaded', async () => {
    const { appI18n, loadLocale } = await freshI18n()
    await Promise.all(Object.values(import.meta.glob('@/features/**/*Texts.ts')).map((load) => load()))
    await Promise.all(LOCALES.map(({ code }) => loadLocale(code)))
    const all = assembleCatalogues({
      handWritten: handWrittenNamespaces(
        import.meta.glob<MessageTree>(['@/locales/*/*.ts', '!@/locales/**/*.test.ts'], { eager: true, import: 'default' }),
      ),
      interfaceTable: interfaceStringTable,
      todoTable: todoStringTable,
    })
    for (const { code } of LOCALES) expect(appI18n.global.getLocaleMessage(code), code).toEqual(all[code])
  })
})
