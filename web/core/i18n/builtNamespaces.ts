import { interfaceStringTable } from '@/locales/interfaceStringTable'
import type { LocaleCode } from './locales'
import { setAtPath, type MessageTree } from './messageTree'
import { expandStringTable, interfaceColumn } from './stringTables'

// [key path in the built namespace, key in the interface string table]
const quickThemeSources: readonly (readonly [string, string])[] = [
  ['label', 'themeHeading'],
  ['title', 'themeTitle'],
  ['hint', 'themeHint'],
  ['close', 'themeClose'],
  ['names.classic', 'themeClassic'],
  ['names.ink', 'themeInk'],
  ['names.mist', 'themeMist'],
  ['names.cream', 'themeCream'],
  ['names.night', 'themeNight'],
  ['names.liquid', 'themeLiquid'],
  ['names.liquid-night', 'themeLiquidNight'],
  ['themeHeading', 'themeHeading'],
  ['paletteHeading', 'paletteHeading'],
  ['paletteHint', 'paletteHint'],
  ['reset', 'reset'],
  ['localOnly', 'themeSaved'],
  ['sessionOnly', 'themeSession'],
  ['palettes.flow', 'paletteFlow'],
  ['palettes.purple', 'palettePurple'],
  ['palettes.blue', 'paletteBlue'],
  ['palettes.green', 'paletteGreen'],
  ['palettes.rose', 'paletteRose'],
]

const authSources: readonly (readonly [string, string])[] = [
  ['updates', 'authUpdates'],
  ['steps', 'authSteps'],
  ['email', 'authEmail'],
  ['verifyLink', 'authLink'],
  ['account', 'authAccount'],
  ['now', 'authNow'],
  ['createTitle', 'authTitle'],
  ['emailHint', 'authHint'],
]

function build(
  sources: readonly (readonly [string, string])[],
  locale: LocaleCode,
  table: Record<string, readonly string[]>,
): MessageTree {
  const strings = expandStringTable(table, interfaceColumn(locale))
  const namespace: MessageTree = {}
  // A string the table does not hold yet is left out, so that key falls back to zh.
  for (const [path, key] of sources) {
    const text = strings[key]
    if (text !== undefined) setAtPath(namespace, path, text)
  }
  return namespace
}

/** The `quickTheme` namespace of a locale, in the shape of the hand-written zh one. */
export function buildQuickThemeMessages(
  locale: LocaleCode,
  table: Record<string, readonly string[]> = interfaceStringTable,
): MessageTree {
  return build(quickThemeSources, locale, table)
}

/** The `auth1013` namespace of a locale. */
export function buildAuthMessages(
  locale: LocaleCode,
  table: Record<string, readonly string[]> = interfaceStringTable,
): MessageTree {
  return build(authSources, locale, table)
}
