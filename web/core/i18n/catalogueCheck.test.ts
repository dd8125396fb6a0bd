import { describe, expect, it } from 'vitest'
import { interfaceStringTable } from '@/locales/interfaceStringTable'
import { todoStringTable } from '@/locales/todoStringTable'
import { assembleCatalogues } from './assembleCatalogues'
import { checkCatalogues, checkStringTables, compileText } from './catalogueCheck'
import type { Coverage } from './coverageCheck'
import { handWrittenNamespaces } from './handWrittenNamespaces'
import type { LocaleCode } from './locales'
import type { MessageTree } from './messageTree'
import { EN_ONLY_PATHS, FALLBACK_PATHS } from './translationCoverage'

const handWritten = handWrittenNamespaces(
  import.meta.glob<MessageTree>(['@/locales/*/*.ts', '!@/locales/**/*.test.ts'], { eager: true, import: 'default' }),
)

describe('the shipped catalogues', () => {
  it('compile, follow zh in coverage, placeholders, markup and names, and are written in their own language', () => {
    const catalogues = assembleCatalogues({ handWritten, interfaceTable: interfaceStringTable, todoTable: todoStringTable })
    expect(checkCatalogues(catalogues, handWritten)).toEqual([])
  })

  it('keep the string tables whole', () => {
    expect(checkStringTables(interfaceStringTable, todoStringTable, handWritten)).toEqual([])
  })
})

describe('compileText', () => {
  it.each([
    ['a placeholder', '共 {count} 条', [], ['count']],
    ['quoted reserved characters', "Ctrl+S {'|'} Esc {'@'} 退出", [], []],
    ['inline markup', '输入 <i class="bi bi-hash"></i> 添加 <b>{tag}</b>', [], ['tag']],
    ['a percent sign and apostrophe', "it's 100%", [], []],
  ])('accepts %s', (_name, text, errors, placeholders) => {
    expect(compileText(text)).toEqual({ errors, placeholders })
  })

  it.each([
    ['a bare bar', 'Ctrl+S | Esc'],
    ['a bare at sign', '联系 help@velquora.test'],
    ['a linked message', '@:app.relogin'],
    ['an unbalanced closing brace', '完成 } 了'],
  ])('refuses %s', (_name, text) => {
    expect(compileText(text).errors).not.toEqual([])
  })
})

describe('checkCatalogues', () => {
  const fixture = {
    zh: { app: { hello: '你好 {name}', bar: "A {'|'} B", mail: '写信' } },
    en: { app: { hello: 'Hello {nickname}', bar: 'A | B', mail: 'mail me@x.com' } },
  }

  it('reports each fault with its locale and key path', () => {
    const problems = checkCatalogues(fixture, { en: { app: {} }, 'zh-TW': { timeline1014: {}, madeUp: {} } })
    expect(problems).toEqual(
      expect.arrayContaining([
        expect.stringMatching(/^en app\.hello: placeholders \{nickname\} differ from zh \{name\}/),
        expect.stringMatching(/^en app\.bar: bare "\|"/),
        expect.stringMatching(/^en app\.mail: /),
        'zh-TW timeline1014: hand-written, but its source is absent',
        'zh-TW madeUp: hand-written, but its source is not a known namespace',
      ]),
    )
    expect(problems.filter((p) => p.startsWith('zh '))).toEqual([])
  })
})

describe('checkCatalogues over a small set of catalogues', () => {
  // Every locale as its source and coverage want it: the canvas and the achievement link fall back
  // outside English, growth and the landing page are English-only namespaces here.
  const valid = (): Record<LocaleCode, MessageTree> => ({
    zh: {
      app: { nav: { record: '记录', achievement: '成就' }, hint: '共 {count} 条 <b>{tag}</b>', keys: "保存 {'|'} 退出", brand: '欢迎使用溪笺', mascot: '让 Nimbo 帮你整理' },
      timeRecord: { title: '记录', canvas: { tip: '拖动画布' } },
      growth: { level: '等级' },
      landing1013: { nav: { login: '登录' } },
    },
    'zh-TW': {
      app: { nav: { record: '紀錄' }, hint: '共 {count} 條 <b>{tag}</b>', keys: "儲存 {'|'} 退出", brand: '歡迎使用溪笺', mascot: '讓 Nimbo 幫你整理' },
      timeRecord: { title: '紀錄' },
    },
    en: {
      app: { nav: { record: 'Records', achievement: 'Achievements' }, hint: 'Records: {count} <b>{tag}</b>', keys: "Save {'|'} Quit", brand: 'Welcome to Velquora', mascot: 'Let Nimbo sort it' },
      timeRecord: { title: 'Records', canvas: { tip: 'Drag the canvas' } },
      growth: { level: 'Level' },
      landing1013: { nav: { login: 'Sign in' }, demo: { script: { s0: '9-10am run #health' } } },
    },
    ja: {
      app: { nav: { record: '記録' }, hint: '{count} 件 <b>{tag}</b>', keys: "保存 {'|'} 終了", brand: 'Velquoraへようこそ', mascot: 'Nimboが整理します' },
      timeRecord: { title: '記録' },
    },
    es: {
      app: { nav: { record: 'Registros' }, hint: 'Registros: {count} <b>{tag}</b>', keys: "Guardar {'|'} Salir", brand: 'Te damos la bienvenida a Velquora', mascot: 'Deja que Nimbo lo ordene' },
      timeRecord: { title: 'Registros' },
    },
    ko: {
      app: { nav: { record: '기록' }, hint: '{count}개 <b>{tag}</b>', keys: "저장 {'|'} 종료", brand: 'Velquora에 오신 걸 환영해요', mascot: 'Nimbo가 정리해 드려요' },
      timeRecord: { title: '기록' },
    },
  })
  const coverage: Coverage = { fallback: FALLBACK_PATHS, enOnly: EN_ONLY_PATHS, awaiting: {} }
  const app = (tree: MessageTree) => tree.app as Record<string, string | MessageTree>
  const nav = (tree: MessageTree) => app(tree).nav as Record<string, string>

  it('finds nothing wrong with catalogues that follow their source', () => {
    expect(checkCatalogues(valid(), {}, coverage)).toEqual([])
  })

  it.each<[string, (c: Record<LocaleCode, MessageTree>) => void, string[]]>([
    ['a missing key', (c) => delete app(c.ko).hint, ['ko app.hint: missing']],
    ['a present fallback path', (c) => (nav(c.ja).achievement = '実績'), ['ja app.nav.achievement: falls back to zh, so it must be absent']],
    ['a fallback path of Traditional Chinese only', (c) => ((c['zh-TW'].timeRecord as MessageTree).canvas = { tip: '拖動畫布' }), ['zh-TW timeRecord.canvas.tip: falls back to zh, so it must be absent']],
    ['a mistyped key', (c) => { delete nav(c.en).record; nav(c.en).recrod = 'Records' }, ['en app.nav.record: missing', 'en app.nav.recrod: not in zh']],
    ['a namespace the locale falls back for', (c) => (c.ja.growth = { level: 'レベル' }), ['ja growth: must be absent, so that it falls back to zh']],
    ['a changed placeholder', (c) => (app(c.es).hint = 'Registros: {total} <b>{tag}</b>'), ['es app.hint: placeholders {tag,total} differ from zh {count,tag}']],
    ['a dropped <b>', (c) => (app(c.en).hint = 'Records: {count} {tag}'), ['en app.hint: inline markup [] differs from zh [/b b]']],
    ['a bare |', (c) => (app(c.ko).keys = '저장 | 종료'), ['ko app.keys: bare "|" splits the text into plural forms; write {\'|\'}']],
    ['a Simplified character in zh-TW', (c) => (app(c['zh-TW']).hint = '共 {count} 条 <b>{tag}</b>'), ['zh-TW app.hint: not Traditional Chinese as written in Taiwan: "共 {count} 條 <b>{tag}</b>"']],
    ['a mainland word in zh-TW', (c) => (nav(c['zh-TW']).record = '登錄'), ['zh-TW app.nav.record: "登錄" is mainland usage; Taiwan writes "登入"']],
    ['a copied Chinese text in es', (c) => (nav(c.es).record = '记录'), ['es app.nav.record: contains Chinese characters']],
    ['a copied Chinese text in ja', (c) => (nav(c.ja).record = '记录'), ['ja app.nav.record: the Chinese text copied, not translated']],
    ['the product under another name', (c) => (app(c.en).brand = 'Welcome to Xijian'), ['en app.brand: zh names the product; write Velquora']],
    ['the Latin name in Traditional Chinese', (c) => (app(c['zh-TW']).brand = '歡迎使用 Velquora'), ['zh-TW app.brand: names the product Velquora; Traditional Chinese texts write 溪笺', 'zh-TW app.brand: zh names the product; write 溪笺']],
    ['the brand converted to 箋', (c) => (app(c['zh-TW']).brand = '歡迎使用溪箋'), ['zh-TW app.brand: the brand is written 溪笺']],
    ['the mascot transliterated', (c) => (app(c.ko).mascot = '님보가 정리해 드려요'), ['ko app.mascot: zh names the mascot; write Nimbo']],
  ])('reports %s with its locale and key path', (_name, spoil, expected) => {
    const catalogues = valid()
    spoil(catalogues)
    expect(checkCatalogues(catalogues, {}, coverage)).toEqual(expected)
  })

  it('accepts English-only paths only where they are listed', () => {
    const catalogues = valid()
    ;(catalogues.en.app as MessageTree).demo = { script: { s0: '9-10am run #health' } }
    expect(checkCatalogues(catalogues, {}, coverage)).toEqual(['en app.demo.script.s0: not in zh'])
  })

  it('lets a translation being written lack texts until it lands, then asks for its entry to go', () => {
    const catalogues = valid()
    delete catalogues.ja.timeRecord
    delete app(catalogues.ko).hint
    const awaiting = { ja: { timeRecord: [] }, ko: { app: ['hint'] }, es: { app: ['hint'] }, 'zh-TW': { growth: [] } }
    expect(checkCatalogues(catalogues, {}, { ...coverage, awaiting })).toEqual([
      'zh-TW growth: awaited, but zh-TW has no such namespace',
      'es app.hint: complete; take it off the translations awaited',
    ])
    catalogues.ja.timeRecord = { title: '記録' }
    expect(checkCatalogues(catalogues, {}, { ...coverage, awaiting })).toContain('ja timeRecord: has landed; take it off the translations awaited')
  })
})

describe('checkStringTables', () => {
  it('refuses short rows, empty strings, differing placeholders and todo keys out of the hand-written order', () => {
    const problems = checkStringTables(
      {
        ok: ['一', 'one', '一', 'uno', '一', '일'],
        short: ['一', 'one'],
        empty: ['一', '', '一', 'uno', '一', '일'],
        mixed: ['{n} 条', '{n} items', '{n} 條', '{count} elementos', '{n} 件', '{n}개'],
      },
      { first: ['甲', 'a', 'あ', '가'], second: ['乙', 'b', 'い', '나'] },
      { zh: { todo1013: { second: '乙', first: '甲' } }, en: { todo1013: { first: 'a', second: 'b' } } },
    )
    expect(problems).toEqual([
      'interface table short: needs 6 non-empty strings',
      'interface table empty: needs 6 non-empty strings',
      'interface table mixed: placeholders differ between its strings',
      "zh todo1013: keys differ from the todo table's keys or order",
    ])
  })
})
