import { appI18n } from './appI18n'

const entities: Record<string, string> = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }

export function escapeHtml(value: unknown): string {
  return String(value).replace(/[&<>"']/g, (ch) => entities[ch]!)
}

type Translate = (key: string, named: Record<string, unknown>) => string

/**
 * A catalogue text meant for `v-html`: the text's own markup is trusted build content,
 * but every value filled into it (a tag name, a duration) is escaped first.
 */
export function htmlMessage(
  key: string,
  values: Record<string, unknown> = {},
  translate: Translate = appI18n.global.t,
): string {
  const escaped: Record<string, string> = {}
  for (const [name, value] of Object.entries(values)) escaped[name] = escapeHtml(value)
  return translate(key, escaped)
}
