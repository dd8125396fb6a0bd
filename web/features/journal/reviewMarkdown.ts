// The Markdown mode's conversions, loaded on the first switch to it. Image blocks and images stay
// HTML both ways, so their layout survives a round trip.
import { marked } from 'marked'
import TurndownService from 'turndown'
import { sanitizeHtml } from '@/core/sanitizeHtml'

let service: TurndownService | null = null

function turndown(): TurndownService {
  if (service) return service
  service = new TurndownService({ headingStyle: 'atx', codeBlockStyle: 'fenced' })
  service.addRule('imageBlock', {
    filter: (node) => node.nodeType === 1 && node.hasAttribute('data-image-container'),
    replacement: (_content, node) => `\n\n${(node as HTMLElement).outerHTML}\n\n`,
  })
  service.addRule('image', {
    filter: 'img',
    replacement: (_content, node) => (node as HTMLElement).outerHTML,
  })
  return service
}

export function htmlToMarkdown(html: string): string {
  return turndown().turndown(sanitizeHtml(html))
}

export function markdownToHtml(markdown: string): string {
  return sanitizeHtml(marked.parse(markdown, { async: false }))
}
