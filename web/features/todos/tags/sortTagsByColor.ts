// Tag lists grouped by chip colour, then by name in Chinese order, so tags of one colour sit together.
import { resolveTagColor } from './resolveTagColor'

const byChineseName = new Intl.Collator('zh-CN')

export function sortTagsByColor(tags: readonly string[], tagColors: Readonly<Record<string, string>> = {}): string[] {
  const colored = tags.map((tag) => ({ tag, color: resolveTagColor(tag, tagColors) }))
  colored.sort((a, b) => (a.color === b.color ? byChineseName.compare(a.tag, b.tag) : a.color < b.color ? -1 : 1))
  return colored.map((c) => c.tag)
}
