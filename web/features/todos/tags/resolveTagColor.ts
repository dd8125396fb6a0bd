// The colour of a tag chip: the user's own colour for the tag or its first level, else a fixed one.

export const BRAND_TAG_COLOR = 'var(--bv-app-brand)'

const ROOT_COLORS: Readonly<Record<string, string>> = {
  工作: 'var(--bv-app-blue)',
  学习: 'var(--bv-app-green)',
  思考: 'var(--bv-app-gold)',
  健康: 'var(--bv-app-clay)',
}

export function resolveTagColor(tag: string | null | undefined, tagColors: Readonly<Record<string, string>> = {}): string {
  if (!tag) return BRAND_TAG_COLOR
  const root = tag.split('/')[0] ?? tag
  return tagColors[tag] || tagColors[root] || ROOT_COLORS[root] || BRAND_TAG_COLOR
}
