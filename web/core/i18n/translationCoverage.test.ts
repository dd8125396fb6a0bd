// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest'
import { demoSet } from '@/features/auth/landing/landingDemo'
import { interfaceStringTable } from '@/locales/interfaceStringTable'
import { appI18n, loadLocale } from './appI18n'
import { LOCALES, type LocaleCode } from './locales'
import { leaves, type MessageTree } from './messageTree'
import { interfaceColumn } from './stringTables'
import { AWAITING_TRANSLATION, FALLBACK_PATHS, isListedPath } from './translationCoverage'

// What each locale shows, looked up as the views do: through appI18n, with every locale and every
// page's texts loaded.
// Falling back is what is under test here, not something to warn about.
appI18n.global.missingWarn = false
await Promise.all(Object.values(import.meta.glob('@/features/**/*Texts.ts')).map((load) => load()))
await Promise.all(LOCALES.map(({ code }) => loadLocale(code)))

const t = (locale: string, key: string) => appI18n.global.t(key, {}, { locale })
const zhPaths = (prefix: string) =>
  leaves(appI18n.global.getLocaleMessage('zh') as MessageTree)
    .map(([path]) => path)
    .filter((path) => path === prefix || path.startsWith(`${prefix}.`))
const awaits = (locale: LocaleCode, namespace: string) => !!AWAITING_TRANSLATION[locale]?.[namespace]

describe('texts that fall back inside a namespace a locale has', () => {
  // [locale, texts that fall back; the rest of their namespace is the locale's own]
  const cases: [Exclude<LocaleCode, 'zh' | 'en'>, string][] = [
    ['ja', 'timeRecord.canvas'],
    ['ja', 'diary.weekly'],
    ['ja', 'diary.loading'],
    ['ja', 'analytics.location'],
    ['ja', 'analytics.exportMode'],
    ['ja', 'analytics.healthCheck'],
    ['es', 'settingsPage.personalization'],
    ['ko', 'recordEditModal.moreInfo'],
    ['zh-TW', 'timeRecord.save'],
    ['zh-TW', 'todoHistoryPage.title'],
  ]
  // A case waits while zh lacks its texts or the locale's translation of the namespace has not landed.
  const ready = (locale: LocaleCode, prefix: string) => zhPaths(prefix).length > 0 && !awaits(locale, prefix.split('.')[0]!)
  for (const [locale, prefix] of cases.filter(([locale, prefix]) => !ready(locale, prefix))) {
    it.todo(`${locale} shows zh for ${prefix} once both translations have landed`)
  }

  it.each(cases.filter(([locale, prefix]) => ready(locale, prefix)))('%s shows zh for %s and its own texts beside it', (locale, prefix) => {
    const namespace = prefix.split('.')[0]!
    const neighbour = zhPaths(namespace).find((path) => !isListedPath(FALLBACK_PATHS[locale][namespace], path.slice(namespace.length + 1)))
    for (const key of zhPaths(prefix)) expect(t(locale, key), key).toBe(t('zh', key))
    expect(neighbour, `${namespace} has texts of its own in ${locale}`).toBeDefined()
    expect(t(locale, neighbour!), neighbour).not.toBe(t('zh', neighbour!))
  })

  it.each(['ja', 'es', 'ko', 'zh-TW'])('%s shows 成就 for the achievements link, English its own word', (locale) => {
    expect(t(locale, 'app.nav.achievement')).toBe('成就')
    expect(t(locale, 'app.nav.record')).not.toBe(t('zh', 'app.nav.record'))
    expect(t('en', 'app.nav.achievement')).toBe('Achievements')
  })
})

describe('namespaces a locale lacks', () => {
  it.each([
    ['ja', 'timeline1014'],
    ['ja', 'help1013'],
    ['ja', 'wakeCheckin'],
    ['ko', 'growth'],
    ['es', 'landing1013'],
    ['zh-TW', 'inboxPage'],
    ['zh-TW', 'verifyEmailPage'],
  ] as const)('%s shows every text of %s in zh', (locale, namespace) => {
    const paths = zhPaths(namespace)
    expect(paths.length).toBeGreaterThan(0)
    for (const key of paths) expect(t(locale, key), key).toBe(t('zh', key))
  })

  it('keeps the inbox in zh in zh-TW while its shared todo texts are Traditional Chinese', () => {
    expect(t('zh-TW', 'inboxPage.title')).toBe('收集箱')
    expect(t('zh-TW', 'todo1013.pageTitle')).toBe('待辦')
    expect(t('zh', 'todo1013.pageTitle')).toBe('待办')
  })

  it('gives the Spanish landing page the English demonstration content', () => {
    expect(demoSet('es')).toEqual(demoSet('en'))
    expect(demoSet('es').script).not.toEqual(demoSet('zh').script)
    expect(demoSet('es').script.join(' ')).not.toMatch(/\p{Script=Han}/u)
  })
})

describe('texts every locale has', () => {
  it('has its own new-version notice in all six locales', () => {
    const texts = LOCALES.map(({ code }) => t(code, 'interface202610.newVersion'))
    expect(texts).toEqual(LOCALES.map(({ code }) => interfaceStringTable.newVersion![interfaceColumn(code)]))
    expect(new Set(texts).size).toBeGreaterThanOrEqual(5) // zh and zh-TW may write it alike
  })

  it.each(['zh-TW', 'ja', 'es', 'ko'] as const)('builds quickTheme and auth1013 of %s from its interface strings', (locale) => {
    for (const key of [...zhPaths('quickTheme'), ...zhPaths('auth1013')]) {
      expect(appI18n.global.te(key, locale), key).toBe(true)
      if (locale !== 'zh-TW') expect(t(locale, key), key).not.toBe(t('zh', key))
      if (locale === 'ko') expect(t(locale, key), key).toMatch(/\p{Script=Hangul}/u)
    }
  })
})
