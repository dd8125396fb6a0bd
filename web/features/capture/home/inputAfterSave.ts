// What the quick input keeps after a save: everything but the record texts whose records the
// service took, so lines the parser refused and text that arrived meanwhile stay where they are.
import { hasValidTimePatternAtStart, preprocessMultilineInput } from '../parser/timeParser'
import type { PreviewRow } from './homePreview'

/** The record texts all of whose rows are among `stored` (a text split at midnight gives two rows). */
export function recordTextsStored(rows: readonly PreviewRow[], stored: readonly PreviewRow[]): Set<string> {
  const kept = new Set(rows.filter((row) => !stored.includes(row)).map((row) => row.original))
  return new Set(stored.map((row) => row.original).filter((original) => !kept.has(original)))
}

/**
 * The text without the given record texts. Kept lines stay exactly as typed: the user may be in the
 * middle of one (a trailing space or a fresh line must survive the save's answer).
 */
export function withoutRecordTexts(text: string, leaving: ReadonlySet<string>): string {
  if (leaving.size === 0) return text
  const groups = recordLineGroups(text)
  const kept = groups.map((lines) => withoutStoredHead(lines, leaving)).filter((lines) => lines.length > 0)
  if (kept.length === groups.length && kept.every((lines, i) => lines === groups[i])) return text
  return kept.map((lines) => lines.join('\n')).join('\n')
}

/**
 * A record's lines without the stored record they begin with. Lines typed under it while the save was
 * on its way (a new record not yet readable as one, or a note) join its group, yet were never sent: they
 * stay, and the stored part goes, so a retry cannot store it twice.
 */
function withoutStoredHead(lines: string[], leaving: ReadonlySet<string>): string[] {
  if (leaving.has(recordTextOf(lines))) return []
  for (let head = lines.length - 1; head > 0; head--) {
    if (leaving.has(recordTextOf(lines.slice(0, head)))) return lines.slice(head)
  }
  return lines
}

// Raw lines grouped into records as the parser groups them; blank lines go with the record before.
function recordLineGroups(text: string): string[][] {
  const groups: string[][] = []
  let current: string[] | null = null
  let leading: string[] = []
  for (const line of text.split('\n')) {
    const trimmed = line.trim()
    if (!trimmed) {
      ;(current ?? leading).push(line)
    } else if (hasValidTimePatternAtStart(trimmed) || !current || !startsWithTime(current)) {
      current = [...leading, line]
      leading = []
      groups.push(current)
    } else {
      current.push(line)
    }
  }
  if (leading.length > 0) groups.push(leading)
  return groups
}

function startsWithTime(lines: readonly string[]): boolean {
  const first = lines.find((line) => line.trim())
  return first !== undefined && hasValidTimePatternAtStart(first.trim())
}

function recordTextOf(lines: readonly string[]): string {
  return preprocessMultilineInput(lines.join('\n')).join('\n')
}
