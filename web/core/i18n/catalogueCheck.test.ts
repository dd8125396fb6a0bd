import { describe, expect, it } from 'vitest'
import { interfaceStringTable } from '@/locales/interfaceStringTable'
import { todoStringTable } from '@/locales/todoStringTable'
import { assembleCatalogues } from './assembleCatalogues'
import { checkCatalogues, checkStringTables, compileText } from './catalogueCheck'
import { handWrittenNamespaces } from './handWrittenNamespaces'
import type { MessageTree } from './messageTree'

const handWritten = handWrittenNamespaces(
  import.meta.glob<MessageTree>(['@/locales/*/*.ts', '!@/locales/**/*.test.ts'], { eager: true, import: 'default' }),
)

describe('the shipped catalogues', () => {
  it('compile in every locale, with the placeholders of zh and each namespace from its source', () => {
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

describe('checkStringTables', () => {
  it('refuses short rows, empty strings and todo keys out of the hand-written order', () => {
    const problems = checkStringTables(
      { ok: ['一', 'one', '一', 'uno', '一', '일'], short: ['一', 'one'], empty: ['一', '', '一', 'uno', '一', '일'] },
      { first: ['甲', 'a', 'あ', '가'], second: ['乙', 'b', 'い', '나'] },
      { zh: { todo1013: { second: '乙', first: '甲' } }, en: { todo1013: { first: 'a', second: 'b' } } },
    )
    expect(problems).toEqual([
      'interface table short: needs 6 non-empty strings',
      'interface table empty: needs 6 non-empty strings',
      "zh todo1013: keys differ from the todo table's keys or order",
    ])
  })
})
