// What the quick input keeps after a save: everything but the record texts whose records the
// service took, so lines the parser refused and text that arrived meanwhile stay where they are.
import { preprocessMultilineInput } from '../parser/timeParser'
import type { PreviewRow } from './homePreview'

/** The record texts all of whose rows are among `stored` (a text split at midnight gives two rows). */
export function recordTextsStored(rows: readonly PreviewRow[], stored: readonly PreviewRow[]): Set<string> {
  const kept = new Set(rows.filter((row) => !stored.includes(row)).map((row) => row.original))
  return new Set(stored.map((row) => row.original).filter((original) => !kept.has(original)))
}

/** The text without the given record texts; the others keep their lines, one record after another. */
export function withoutRecordTexts(text: string, leaving: ReadonlySet<string>): string {
  if (leaving.size === 0) return text
  const records = preprocessMultilineInput(text)
  if (!records.some((record) => leaving.has(record))) return text
  return records.filter((record) => !leaving.has(record)).join('\n')
}
