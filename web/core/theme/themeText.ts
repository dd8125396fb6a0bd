import { appI18n } from '@/core/i18n/appI18n'
import quickThemeZh from '@/locales/zh/quickTheme'
import { themeInterfaceStrings } from './themeMessages'

function sourceText(path: string): string {
  const [ns, ...rest] = path.split('.')
  if (ns === 'interface202610') return themeInterfaceStrings[rest.join('.')]?.[0] ?? path
  if (ns !== 'quickTheme') return path
  let node: unknown = quickThemeZh
  for (const key of rest) node = (node as Record<string, unknown> | undefined)?.[key]
  return typeof node === 'string' ? node : path
}

/** The text of a theme key path in the current locale, else the Simplified Chinese source. */
export function themeText(path: string): string {
  const text = appI18n.global.t(path)
  return text === path ? sourceText(path) : text
}
