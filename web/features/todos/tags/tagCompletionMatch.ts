// What the "#" completion offers: the fragment before the caret and the library tags that contain it.

/** The text from the last "#" before the caret, or null when there is none or it holds a space or line break. */
export function completionFragment(text: string, caret: number): { start: number; query: string } | null {
  const before = text.slice(0, caret)
  const start = before.lastIndexOf('#')
  if (start < 0) return null
  const query = before.slice(start + 1)
  if (/[\s]/.test(query)) return null
  return { start, query }
}

/** Library tags containing the query (case-insensitive), most used first. */
export function completionCandidates(query: string, library: readonly string[], useCounts: ReadonlyMap<string, number>): string[] {
  const needle = query.trim().toLowerCase()
  return [...new Set(library)]
    .map((tag, index) => ({ tag, index, count: useCounts.get(tag) ?? 0 }))
    .filter(({ tag }) => tag.toLowerCase().includes(needle))
    .sort((a, b) => b.count - a.count || a.index - b.index)
    .map(({ tag }) => tag)
}

/** The text after choosing a tag: the fragment replaced by "#tag " and the caret after the space. */
export function applyCompletion(text: string, start: number, caret: number, tag: string): { text: string; caret: number } {
  const inserted = `#${tag} `
  return { text: text.slice(0, start) + inserted + text.slice(caret), caret: start + inserted.length }
}

export interface CountedRecord {
  hierarchicalTags?: ReadonlyArray<{ primary?: string; secondary?: string; tertiary?: string }> | null
  tags?: readonly unknown[] | null
}

/** How often each tag path appears in the loaded records. */
export function tagUseCounts(records: readonly CountedRecord[]): Map<string, number> {
  const counts = new Map<string, number>()
  for (const record of records) {
    const paths = record.hierarchicalTags?.length
      ? record.hierarchicalTags.map((h) => [h.primary, h.secondary, h.tertiary].filter(Boolean).join('/'))
      : (record.tags ?? []).filter((t): t is string => typeof t === 'string')
    for (const path of paths) if (path) counts.set(path, (counts.get(path) ?? 0) + 1)
  }
  return counts
}
