// The tag coach's analysis as HTML: Markdown without raw HTML, links recognised, line breaks kept,
// code fences dropped, then the shared sanitiser.
import { marked } from 'marked'
import { sanitizeHtml } from '@/core/sanitizeHtml'

const escapeRaw = (text: string) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')

export function coachHtml(markdown: string): string {
  const source = escapeRaw(markdown.replace(/```[^\n]*\n?/g, ''))
  return sanitizeHtml(marked.parse(source, { async: false, breaks: true, gfm: true }))
}
