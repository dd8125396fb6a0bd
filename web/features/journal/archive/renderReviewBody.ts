// A review body for reading: sanitised, images on the server, and bare web addresses in the text made
// into links that open in a new window; sanitised again, since the links are made from the text.
import { getFullUrl } from '@/core/api/urlHelper'
import { sanitizeHtml } from '@/core/sanitizeHtml'

const ADDRESS = /https?:\/\/[^\s<>"']+/g
const SKIP = new Set(['A', 'SCRIPT', 'STYLE', 'TEXTAREA'])

function hostOf(address: string): string {
  try {
    return new URL(address).host
  } catch {
    return address
  }
}

function linkText(doc: Document, text: string): DocumentFragment {
  const fragment = doc.createDocumentFragment()
  let last = 0
  for (const match of text.matchAll(ADDRESS)) {
    const address = match[0]
    fragment.append(text.slice(last, match.index))
    const a = doc.createElement('a')
    a.href = address
    a.target = '_blank'
    a.rel = 'noopener noreferrer'
    a.className = 'content-link'
    a.title = address
    const icon = doc.createElement('i')
    icon.className = 'bi bi-link-45deg'
    icon.setAttribute('aria-hidden', 'true')
    a.append(icon, ` ${hostOf(address)}`)
    fragment.append(a)
    last = match.index + address.length
  }
  fragment.append(text.slice(last))
  return fragment
}

export function renderReviewBody(html: string): string {
  const clean = sanitizeHtml(html)
  if (!clean) return ''
  const doc = new DOMParser().parseFromString(`<!doctype html><body>${clean}`, 'text/html')
  for (const img of doc.body.querySelectorAll('img')) {
    const src = img.getAttribute('src')
    if (src) img.setAttribute('src', getFullUrl(src))
  }
  const walker = doc.createTreeWalker(doc.body, NodeFilter.SHOW_TEXT)
  const texts: Text[] = []
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    let parent = node.parentElement
    let skipped = false
    while (parent && parent !== doc.body) {
      if (SKIP.has(parent.tagName)) skipped = true
      parent = parent.parentElement
    }
    if (!skipped && ADDRESS.test(node.textContent ?? '')) texts.push(node as Text)
    ADDRESS.lastIndex = 0
  }
  for (const text of texts) text.replaceWith(linkText(doc, text.textContent ?? ''))
  return sanitizeHtml(doc.body.innerHTML)
}
