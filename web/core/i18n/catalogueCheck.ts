import { baseCompile } from '@intlify/message-compiler'
import { checkCoverage, TRANSLATION_COVERAGE, type Coverage } from './coverageCheck'
import { inlineMarkupOf } from './inlineMarkup'
import { languageProblems } from './languageHygiene'
import { LOCALES, SOURCE_LOCALE, type LocaleCode } from './locales'
import { leaves, type MessageTree } from './messageTree'
import { namespaceSource, type NamespaceSource } from './namespaceSources'

// Node types of the compiled message tree (a const enum upstream, so not importable).
const PLURAL = 1
const NAMED = 4
const LIST = 5
const LINKED = 6

interface AstNode {
  type: number
  key?: string | AstNode
  index?: number
  [child: string]: unknown
}

export interface CompiledText {
  errors: string[]
  placeholders: string[]
}

function walk(node: unknown, visit: (node: AstNode) => void): void {
  if (Array.isArray(node)) node.forEach((child) => walk(child, visit))
  else if (node && typeof node === 'object' && typeof (node as AstNode).type === 'number') {
    visit(node as AstNode)
    for (const value of Object.values(node)) if (typeof value === 'object') walk(value, visit)
  }
}

/** Compiles one text as vue-i18n does at run time and lists its syntax faults and named placeholders. */
export function compileText(text: string): CompiledText {
  const errors: string[] = []
  const placeholders = new Set<string>()
  const { ast } = baseCompile(text, { jit: true, location: false, onError: (e) => errors.push(e.message) })
  walk(ast, (node) => {
    // No text of this system has plural forms or linked messages: a bare "|" or "@" is a typo.
    if (node.type === PLURAL) errors.push('bare "|" splits the text into plural forms; write {\'|\'}')
    if (node.type === LINKED) errors.push('bare "@" starts a linked message; write {\'@\'}')
    if (node.type === NAMED && typeof node.key === 'string') placeholders.add(node.key)
    if (node.type === LIST) placeholders.add(String(node.index))
  })
  return { errors: [...new Set(errors)], placeholders: [...placeholders].sort() }
}

/**
 * Every fault in the catalogues, each with its locale and key path: syntax, placeholders or inline markup
 * that differ from zh, the language of a translation, coverage, and namespaces from the wrong source.
 */
export function checkCatalogues(
  catalogues: Partial<Record<LocaleCode, MessageTree>>,
  handWritten: Partial<Record<LocaleCode, Record<string, MessageTree>>> = {},
  coverage: Coverage = TRANSLATION_COVERAGE,
): string[] {
  const problems: string[] = []
  const zhTexts = new Map(leaves(catalogues[SOURCE_LOCALE] ?? {}))
  const source = new Map([...zhTexts].map(([path, text]) => [path, compileText(text)]))

  for (const { code } of LOCALES) {
    for (const [path, text] of leaves(catalogues[code] ?? {})) {
      const compiled = code === SOURCE_LOCALE ? source.get(path)! : compileText(text)
      for (const error of compiled.errors) problems.push(`${code} ${path}: ${error}`)
      if (code === SOURCE_LOCALE) continue
      const zh = source.get(path)
      if (zh && zh.placeholders.join() !== compiled.placeholders.join()) {
        problems.push(`${code} ${path}: placeholders {${compiled.placeholders}} differ from zh {${zh.placeholders}}`)
      }
      const zhText = zhTexts.get(path)
      if (zhText !== undefined) {
        const markup = inlineMarkupOf(text).join(' ')
        const zhMarkup = inlineMarkupOf(zhText).join(' ')
        if (markup !== zhMarkup) problems.push(`${code} ${path}: inline markup [${markup}] differs from zh [${zhMarkup}]`)
      }
      for (const problem of languageProblems(code, path, text, zhText)) problems.push(`${code} ${path}: ${problem}`)
    }
    for (const namespace of Object.keys(handWritten[code] ?? {})) {
      const expected: NamespaceSource | undefined = namespaceSource(namespace, code)
      if (expected !== 'own') {
        problems.push(`${code} ${namespace}: hand-written, but its source is ${expected ?? 'not a known namespace'}`)
      }
    }
  }
  return [...problems, ...checkCoverage(catalogues, coverage)]
}

/**
 * The string tables' own rules: full rows without empty strings, the same placeholders in every string of a
 * row, and todo keys in the order of zh and en.
 */
export function checkStringTables(
  interfaceTable: Record<string, readonly string[]>,
  todoTable: Record<string, readonly string[]>,
  handWritten: Partial<Record<LocaleCode, Record<string, MessageTree>>> = {},
): string[] {
  const problems: string[] = []
  for (const [name, table, width] of [['interface', interfaceTable, 6], ['todo', todoTable, 4]] as const) {
    for (const [key, strings] of Object.entries(table)) {
      if (strings.length !== width || strings.some((text) => !text)) {
        problems.push(`${name} table ${key}: needs ${width} non-empty strings`)
      }
      const placeholders = new Set(strings.map((text) => compileText(text).placeholders.join()))
      if (placeholders.size > 1) problems.push(`${name} table ${key}: placeholders differ between its strings`)
    }
  }
  const todoKeys = Object.keys(todoTable).join()
  for (const code of ['zh', 'en'] as const) {
    const own = handWritten[code]?.todo1013
    if ((own ? Object.keys(own).join() : '') !== todoKeys) {
      problems.push(`${code} todo1013: keys differ from the todo table's keys or order`)
    }
  }
  return problems
}
