import { describe, expect, it } from 'vitest'
import { createI18n } from 'vue-i18n'
import { assembleCatalogues, type CatalogueSources } from './assembleCatalogues'
import { buildAuthMessages, buildQuickThemeMessages } from './builtNamespaces'

const row = (zh: string, en: string, tw: string, es: string, ja: string, ko: string) => [zh, en, tw, es, ja, ko]

const sources: CatalogueSources = {
  handWritten: {
    zh: {
      app: { relogin: '重新登录', nav: { todo: '待办' } },
      inboxPage: { title: '收集箱' },
      growth: { level: '等级' },
      todo1013: { add: '添加' },
    },
    en: { app: { relogin: 'Sign in again' }, todo1013: { add: 'Add' } },
    'zh-TW': { app: { relogin: '重新登入' } },
    ja: { inboxPage: { title: '受信箱' } },
  },
  interfaceTable: {
    newVersion: row('全新版本', 'New release', '全新版本', 'Nueva versión', '新バージョン', '새 버전'),
    themeNight: row('玄墨夜', 'Night', '玄墨夜', 'Noche', '夜', '밤'),
    paletteRose: row('玫瑰', 'Rose', '玫瑰', 'Rosa', 'ローズ', '로즈'),
    authNow: row('现在', 'Now', '現在', 'Ahora', '今すぐ', '지금'),
  },
  todoTable: { add: ['新增', 'Añadir', '追加', '추가'] },
}

const catalogues = assembleCatalogues(sources)

function translator(locale: string) {
  const i18n = createI18n({ legacy: false, locale, fallbackLocale: 'zh', messages: catalogues, missingWarn: false, fallbackWarn: false })
  return i18n.global.t
}

describe('assembleCatalogues', () => {
  it('takes each locale its column of the interface table', () => {
    expect(Object.fromEntries(Object.entries(catalogues).map(([code, c]) => [code, (c.interface202610 as Record<string, string>).newVersion])))
      .toEqual({ zh: '全新版本', en: 'New release', 'zh-TW': '全新版本', es: 'Nueva versión', ja: '新バージョン', ko: '새 버전' })
  })

  it('gives the four translated locales todo1013 from the todo table and keeps hand-written zh and en', () => {
    expect([catalogues.zh.todo1013, catalogues.en.todo1013, catalogues['zh-TW'].todo1013, catalogues.ko.todo1013])
      .toEqual([{ add: '添加' }, { add: 'Add' }, { add: '新增' }, { add: '추가' }])
  })

  it('builds quickTheme and auth1013 from interface strings, leaving out what the table lacks', () => {
    expect(buildQuickThemeMessages('es', sources.interfaceTable)).toEqual({ names: { night: 'Noche' }, palettes: { rose: 'Rosa' } })
    expect(buildAuthMessages('ja', sources.interfaceTable)).toEqual({ now: '今すぐ' })
    expect(catalogues.ko.quickTheme).toEqual({ names: { night: '밤' }, palettes: { rose: '로즈' } })
    expect(catalogues.zh.quickTheme).toBeUndefined()
  })
})

describe('lookup through the assembled catalogues', () => {
  it.each([
    ['zh', 'app.relogin', '重新登录'],
    ['zh-TW', 'app.relogin', '重新登入'],
    ['zh-TW', 'inboxPage.title', '收集箱'], // namespace absent in zh-TW
    ['ja', 'inboxPage.title', '受信箱'],
    ['ja', 'growth.level', '等级'], // namespace absent in ja
    ['en', 'app.nav.todo', '待办'], // key absent in a namespace en has
    ['en', 'quickTheme.names.night', 'quickTheme.names.night'], // absent in zh too: the key path
    ['xx', 'app.relogin', '重新登录'], // a stored value that is no locale
  ])('%s %s', (locale, key, text) => {
    expect(translator(locale)(key)).toBe(text)
  })
})
