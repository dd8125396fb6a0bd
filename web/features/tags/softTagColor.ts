// The soft tag palette of the liquid themes, and a tag's colour from it.

const SOFT_PROPERTIES = ['--bv-tag-work', '--bv-tag-learn', '--bv-tag-think', '--bv-tag-health', '--bv-tag-life']
const KNOWN_ROOTS: Record<string, number> = { 工作: 0, 学习: 1, 思考: 2, 健康: 3, 生活: 4 }
const HEX = /^#[0-9a-f]{6}$/i

export const isLiquidTheme = (element: Element | null | undefined) => {
  const theme = element?.getAttribute('data-theme')
  return theme === 'liquid' || theme === 'liquid-night'
}

/** The five soft colours, only under the liquid themes and only when all five read as #rrggbb. */
export function readSoftTagPalette(element: Element | null | undefined): string[] | null {
  if (!element || !isLiquidTheme(element) || typeof getComputedStyle !== 'function') return null
  const style = getComputedStyle(element)
  const colours = SOFT_PROPERTIES.map((p) => style.getPropertyValue(p).trim())
  return colours.every((c) => HEX.test(c)) ? colours : null
}

/** The unsigned 32-bit h = h × 31 + code point over the text's code points. */
export function rootHash(text: string): number {
  let h = 0
  for (const ch of text) h = (Math.imul(h, 31) + ch.codePointAt(0)!) >>> 0
  return h
}

export function softTagColor(tag: string | null | undefined, fallback: string, palette?: readonly string[] | null): string {
  if (!palette || palette.length === 0 || !tag) return fallback
  const root = tag.split('/')[0]!
  const index = KNOWN_ROOTS[root] ?? rootHash(root) % palette.length
  return palette[index] ?? fallback
}
