// Review HTML made fit for exported files. Review HTML is outside input (agents write it), so it is
// sanitised first: no file and no export window carries a script or a handler.
import { apiEnvironment } from '@/core/api/apiEnvironment'
import { sanitizeHtml } from '@/core/sanitizeHtml'

const parse = (html: string) => new DOMParser().parseFromString(`<!doctype html><body>${html}`, 'text/html')

export function cleanHTMLForExport(html: string): string {
  const doc = parse(sanitizeHtml(html))
  for (const el of doc.body.querySelectorAll('.image-controls')) el.remove()
  const origin = apiEnvironment.getServerBaseUrl()
  for (const img of doc.body.querySelectorAll('img[src]')) {
    const src = img.getAttribute('src')!
    if (src.startsWith('/uploads')) img.setAttribute('src', `${origin}${src}`)
    else if (src.startsWith('uploads')) img.setAttribute('src', `${origin}/${src}`)
  }
  for (const el of doc.body.querySelectorAll('[contenteditable]')) el.removeAttribute('contenteditable')
  return doc.body.innerHTML
}

function absolute(src: string): string {
  if (src.startsWith('http')) return src
  return `${apiEnvironment.getServerBaseUrl()}${src.startsWith('/') ? '' : '/'}${src}`
}

function markdownOf(node: Node): string {
  if (node.nodeType === 3) return node.textContent ?? ''
  if (node.nodeType !== 1) return ''
  const el = node as Element
  const inner = () => [...el.childNodes].map(markdownOf).join('')
  const tag = el.tagName.toLowerCase()
  const heading = /^h([1-6])$/.exec(tag)
  if (heading) return `\n\n${'#'.repeat(Number(heading[1]))} ${inner().trim()}\n\n`
  switch (tag) {
    case 'b':
    case 'strong':
      return `**${inner()}**`
    case 'i':
    case 'em':
      return `*${inner()}*`
    case 'blockquote':
      return `\n\n${inner().split('\n').map((l) => l.trim()).filter(Boolean).map((l) => `> ${l}`).join('\n')}\n\n`
    case 'img':
      return `![${el.getAttribute('alt') || '图片'}](${absolute(el.getAttribute('src') ?? '')})`
    case 'a':
      return `[${inner()}](${el.getAttribute('href') ?? ''})`
    case 'br':
      return '\n'
    case 'p':
      return `${inner()}\n\n`
    default:
      return inner()
  }
}

/** The export's own Markdown of review HTML, made from the sanitised HTML. */
export function convertHTMLToMarkdown(html: string): string {
  const doc = parse(sanitizeHtml(html))
  for (const el of doc.body.querySelectorAll('.image-controls')) el.remove()
  return markdownOf(doc.body).replace(/\u00a0/g, ' ').replace(/\n{3,}/g, '\n\n').trim()
}
