// The AI report's Markdown as the dialog shows it, in six steps: fences out, long words broken,
// Markdown rendered, stray marks cleaned from the text, the signature styled, the HTML sanitised.
import { marked } from 'marked'
import { sanitizeHtml } from '@/core/sanitizeHtml'

const ZWSP = '&#8203;'
const SIGNATURE = ['记录今天，留给永远。', '—— 溪笺印记']

export function stripFences(text: string): string {
  return text.replace(/```markdown\s*/gi, '').replace(/```\s*/g, '')
}

/** A zero-width space every 60 characters of a long address, every 80 of a long word. */
export function breakLongWords(text: string): string {
  return text
    .replace(/https?:\/\/\S{52,}/g, (url) => url.replace(/(.{60})(?=.)/g, `$1${ZWSP}`))
    .replace(/[A-Za-z0-9_-]{80,}/g, (word) => word.replace(/(.{80})(?=.)/g, `$1${ZWSP}`))
}

const HEADING_NOISE = /\p{Extended_Pictographic}|\p{Variation_Selector}|[\u2700-\u27BF\u2190-\u21FF]|\u200D/gu

/** Cleans the text between tags only, so addresses and styles keep their "#" and "_". */
function cleanText(html: string): string {
  return html.replace(/>([^<]+)</g, (_m, text: string) => `>${text.replace(/#{1,6}\s*/g, '').replace(/\*\*|__|\*|_/g, '')}<`)
}

function tidy(html: string): string {
  let out = cleanText(`>${html}<`).slice(1, -1)
  out = out.replace(/\[object Object\]/gi, '数据')
  out = out.replace(/(<h[1-6][^>]*>)([\s\S]*?)(<\/h[1-6]>)/g, (_m, open: string, inner: string, close: string) =>
    `${open}${inner.replace(HEADING_NOISE, '').replace(/^\s+/, '')}${close}`)
  out = out.replace(/(?:\r?\n){3,}/g, '\n\n')
  out = out.replace(/<p>(?:\s|&nbsp;|\u00a0|&#8203;|\u200b|<br\s*\/?>)*<\/p>/g, '')
  return out.replace(/^\s+/, '')
}

const EMPTY_P = '(?:\\s*<p>(?:\\s|&nbsp;|<br\\s*/?>)*</p>)*'
const SIG_ONE = new RegExp(`${EMPTY_P}\\s*<p>\\s*${SIGNATURE[0]}\\s*<br\\s*/?>\\s*${SIGNATURE[1]}\\s*</p>\\s*$`)
const SIG_TWO = new RegExp(`${EMPTY_P}\\s*<p>\\s*${SIGNATURE[0]}\\s*</p>\\s*<p>\\s*${SIGNATURE[1]}\\s*</p>\\s*$`)
const SIGNATURE_BLOCK = `<div class="ai-signature"><p>${SIGNATURE[0]}</p><p>${SIGNATURE[1]}</p></div>`

export function withSignature(html: string): string {
  for (const pattern of [SIG_ONE, SIG_TWO]) if (pattern.test(html)) return html.replace(pattern, SIGNATURE_BLOCK)
  return html
}

export function renderReport(markdown: string): string {
  const source = breakLongWords(stripFences(markdown ?? ''))
  const html = marked.parse(source, { async: false, gfm: true, breaks: true })
  return sanitizeHtml(withSignature(tidy(html)))
}
