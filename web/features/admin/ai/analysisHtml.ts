// The business analysis's own small Markdown converter. It passes lines that start with "<" through
// untouched, so its output is only ever shown or exported after the shared sanitiser.
import { sanitizeHtml } from '@/core/sanitizeHtml'

export function convertAnalysis(markdown: string): string {
  return markdown
    .replace(/\r\n?/g, '\n')
    .replace(/^## (.*)$/gm, '<h5>$1</h5>')
    .replace(/^### (.*)$/gm, '<h6>$1</h6>')
    .replace(/\*\*(.+?)\*\*/g, '<strong>$1</strong>')
    .replace(/^(?:- |\d+\. )(.*)$/gm, '<li>$1</li>')
    // The list closes on its last item's line, so the line after it still becomes a paragraph.
    .replace(/(?:<li>.*<\/li>(?:\n|$))+/g, run => (run.endsWith('\n') ? `<ul>${run.slice(0, -1)}</ul>\n` : `<ul>${run}</ul>`))
    .replace(/^(?!<)(.+)$/gm, '<p>$1</p>')
    .replace(/\n{2,}/g, '\n')
}

/** The report as the panel shows it and every export carries it. */
export function analysisHtml(markdown: string): string {
  return sanitizeHtml(convertAnalysis(markdown))
}
