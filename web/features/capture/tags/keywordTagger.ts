// Derives a record's tags from its text: its "#" marks, or else the user's own tags named in it.
import { parseHierarchicalTag, TAG_MARK_RE, type HierarchicalTag } from './tagPaths'

export interface GeneratedTags {
  /** At most 3 tag names. */
  tags: string[]
  /** At most 5 tag paths. */
  hierarchicalTags: HierarchicalTag[]
  /** Paths the registry does not know yet, in order of appearance. */
  newTags: string[]
}

const MARK_PRIORITY = 25
const REGISTRY_PRIORITY = 15

function generateTags(text: string, registry: readonly unknown[] = []): GeneratedTags {
  if (typeof text !== 'string' || !text.trim()) return { tags: [], hierarchicalTags: [], newTags: [] }
  const entries = registry.filter((e): e is string => typeof e === 'string' && e !== '')
  const named: Array<{ name: string; priority: number }> = []
  const paths: HierarchicalTag[] = []
  const newTags: string[] = []
  const addName = (name: string, priority: number) => {
    if (!named.some((n) => n.name === name)) named.push({ name, priority })
  }
  const addPath = (tag: HierarchicalTag) => {
    if (!paths.some((p) => p.full === tag.full)) paths.push(tag)
  }

  for (const [, path] of text.matchAll(TAG_MARK_RE)) {
    const tag = parseHierarchicalTag(path!)
    if (!tag) continue
    addPath(tag)
    addName(tag.primary, MARK_PRIORITY)
    // A path under a root the registry knows is not new.
    const known = entries.some((e) => e === tag.full || e.split('/')[0] === tag.primary)
    if (!known && !newTags.includes(tag.full)) newTags.push(tag.full)
  }

  if (paths.length === 0) {
    const lower = text.toLowerCase()
    for (const entry of entries) {
      if (!lower.includes(entry.toLowerCase()) || named.some((n) => n.name === entry)) continue
      addName(entry, REGISTRY_PRIORITY)
      addPath({ primary: entry, full: entry })
    }
  }

  // Array.prototype.sort is stable, so equal priorities keep their order.
  named.sort((a, b) => b.priority - a.priority)
  return { tags: named.slice(0, 3).map((n) => n.name), hierarchicalTags: paths.slice(0, 5), newTags }
}

export const KeywordTagger = Object.freeze({ parseHierarchicalTag, generateTags })
