// Review HTML read and rewritten off the live page: DOMParser documents load no images and run no
// handlers, so stored markup is never parsed into an element of the app's own document.
import { getFullUrl } from '@/core/api/urlHelper'
import { sanitizeHtml } from '@/core/sanitizeHtml'

export const CAPTION_STYLE = 'text-align:center;color:#999;font-size:13px;font-style:italic;margin:6px 0 0 0;width:100%;line-height:1.5;'
const IMAGE_BLOCK = '[data-image-container], .image-container'
const WHITE = /^(?:white|#fff|#ffffff|rgba?\(\s*255\s*,\s*255\s*,\s*255\s*(?:,\s*[\d.]+%?\s*)?\))(?:\s*!important)?$/i
const BLOCK_END = /<\/(?:p|div|h[1-6]|li|blockquote)>/gi

export function parseReviewHtml(html: string): Document {
  return new DOMParser().parseFromString(`<!doctype html><body>${html}`, 'text/html')
}

/** Empty, only white space, or a lone line break. */
export function isBlankReview(html: string | null | undefined): boolean {
  const trimmed = (html ?? '').trim()
  if (!trimmed || /^<br\s*\/?>$/i.test(trimmed)) return true
  const body = parseReviewHtml(trimmed).body
  return !body.textContent?.trim() && !body.querySelector('img')
}

function dropWhiteText(root: ParentNode): void {
  for (const el of root.querySelectorAll<HTMLElement>('[style]')) {
    const kept = (el.getAttribute('style') ?? '')
      .split(';')
      .filter((decl) => {
        const at = decl.indexOf(':')
        if (at < 0) return decl.trim() !== ''
        return !(decl.slice(0, at).trim().toLowerCase() === 'color' && WHITE.test(decl.slice(at + 1).trim()))
      })
      .map((decl) => decl.trim())
      .filter(Boolean)
    if (kept.length) el.setAttribute('style', `${kept.join('; ')};`)
    else el.removeAttribute('style')
  }
  for (const font of root.querySelectorAll('font[color]')) if (WHITE.test(font.getAttribute('color') ?? '')) font.removeAttribute('color')
}

/** White text would vanish on light themes: its colour goes, backgrounds and other colours stay. */
export function stripWhiteText(html: string): string {
  try {
    const doc = parseReviewHtml(html)
    dropWhiteText(doc.body)
    return doc.body.innerHTML
  } catch {
    return html
  }
}

/** The HTML a save sends. */
export function cleanReviewForSave(html: string): string {
  return sanitizeHtml(stripWhiteText(html))
}

/** The stored review as the display shows it. */
export function prepareDisplayHtml(html: string): string {
  const doc = parseReviewHtml(sanitizeHtml(html))
  dropWhiteText(doc.body)
  for (const caption of doc.body.querySelectorAll('.image-caption')) caption.setAttribute('style', CAPTION_STYLE)
  for (const img of doc.body.querySelectorAll('img')) {
    const src = img.getAttribute('src')
    if (src) img.setAttribute('src', getFullUrl(src))
  }
  return doc.body.innerHTML
}

/** The review's text without markup, blocks separated by line breaks. */
export function reviewPlainText(html: string): string {
  const doc = parseReviewHtml(sanitizeHtml(html).replace(/<br\s*\/?>/gi, '\n').replace(BLOCK_END, (end) => `${end}\n`))
  return (doc.body.textContent ?? '').replace(/\n{3,}/g, '\n\n').trim()
}

/** The one-paragraph text of a collapsed timeline entry. */
export function timelinePreview(html: string): string {
  const doc = parseReviewHtml(sanitizeHtml(html))
  const body = doc.body
  for (const block of [...body.querySelectorAll(IMAGE_BLOCK), ...body.querySelectorAll('img')]) {
    if (block.isConnected) block.replaceWith(doc.createTextNode(' [图片] '))
  }
  for (const button of body.querySelectorAll('button')) button.remove()
  for (const block of body.querySelectorAll('p, div, h1, h2, h3, h4, h5, h6, li, blockquote')) block.append(doc.createTextNode(' '))
  return (body.textContent ?? '')
    .replace(/\d+%/g, '')
    .replace(/⬅|➡|⬆|🗑|\uFE0F/gu, '')
    .replace(/\s+/g, ' ')
    .replace(/(?:\s*\[图片\]\s*)+/g, ' [图片] ')
    .replace(/^ \[图片\] /, '[图片] ')
    .trim()
}
