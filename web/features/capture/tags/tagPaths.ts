// Tag paths as users write them in record text: 「#工作/会议」.

/** A tag path of up to three levels; deeper levels live only in `full`. */
export interface HierarchicalTag {
  primary: string
  secondary?: string
  tertiary?: string
  /** The path as written after "#". */
  full: string
}

/** "#" and everything up to the next white space or "#"; punctuation belongs to the mark. */
export const TAG_MARK_RE = /#([^\s#]+)/g

export function parseHierarchicalTag(path: string): HierarchicalTag | null {
  if (typeof path !== 'string') return null
  const levels = path
    .split('/')
    .map((level) => level.trim())
    .filter(Boolean)
  if (levels.length === 0) return null
  const [primary, secondary, tertiary] = levels as [string, string?, string?]
  return {
    primary,
    ...(secondary !== undefined && { secondary }),
    ...(tertiary !== undefined && { tertiary }),
    full: path,
  }
}

/** Record content without its tag marks, white space tidied line by line. */
export function stripTagMarks(text: string): string {
  return text
    .replace(TAG_MARK_RE, '')
    .split('\n')
    .map((line) => line.replace(/\s+/g, ' ').trim())
    .filter(Boolean)
    .join('\n')
}

export interface TaggedRecord {
  tags?: readonly unknown[] | null
  hierarchicalTags?: readonly unknown[] | null
}

const fullOf = (tag: unknown) =>
  tag && typeof (tag as HierarchicalTag).full === 'string' ? (tag as HierarchicalTag) : null

/** A record's tags as shown: its tag paths, then flat tags that no path already names. */
export function recordTagList(record: TaggedRecord): string[] {
  const paths = (record.hierarchicalTags ?? []).map(fullOf).filter((t): t is HierarchicalTag => t !== null)
  const named = new Set(paths.flatMap((t) => [t.full, t.primary]))
  const flat = (record.tags ?? []).filter((t): t is string => typeof t === 'string' && !named.has(t))
  return [...new Set([...paths.map((t) => t.full), ...flat])]
}
