// Everything put into the editing area as markup goes through the sanitiser first: templates and
// AI text come from storage and the network.
import { sanitizeHtml } from '@/core/sanitizeHtml'

/** Inserts sanitised HTML at the caret when it lies in `area`, else at its end; the caret follows it. */
export function insertHtmlAt(area: HTMLElement, html: string): void {
  const doc = area.ownerDocument
  const fragment = doc.createRange().createContextualFragment(sanitizeHtml(html))
  const last = fragment.lastChild
  const selection = doc.getSelection()
  const range = selection && selection.rangeCount > 0 ? selection.getRangeAt(0) : null
  if (range && area.contains(range.commonAncestorContainer)) {
    range.deleteContents()
    range.insertNode(fragment)
  } else area.append(fragment)
  if (last && selection) {
    const caret = doc.createRange()
    caret.setStartAfter(last)
    caret.collapse(true)
    selection.removeAllRanges()
    selection.addRange(caret)
  }
}

/** The AI text replacing the area's content, or after it following a line break. */
export function combineAiText(existing: string, addition: string, mode: 'replace' | 'append'): string {
  return mode === 'replace' ? sanitizeHtml(addition) : sanitizeHtml(`${existing}<br>${addition}`)
}

/** Lines of an AI answer as paragraphs; each line is text. */
export function linesToParagraphs(text: string): string {
  const escape = (line: string) => line.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
  return sanitizeHtml(
    String(text ?? '')
      .split(/\r?\n/)
      .map((line) => line.trim())
      .filter(Boolean)
      .map((line) => `<p>${escape(line)}</p>`)
      .join(''),
  )
}
