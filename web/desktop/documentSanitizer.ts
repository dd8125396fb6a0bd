// The one cleaner for whole HTML documents shown in a document window. The document runs on the app origin with
// the shell's commands, and any app page may hand one over, so nothing in it may run: no scripts, no handlers,
// no script or non-image data URLs, no frames or plug-ins, no <base> and no <meta http-equiv> (a refresh
// could navigate the window). The export's own styles, title and images stay.
import DOMPurify, { type Config, type DOMPurify as Purifier } from 'dompurify'

const CONFIG: Config = {
  WHOLE_DOCUMENT: true,
  ADD_TAGS: ['style', 'meta', 'title'],
  ADD_ATTR: ['target', 'charset'],
  FORBID_TAGS: ['script', 'iframe', 'frame', 'frameset', 'object', 'embed', 'base', 'noscript'],
  FORBID_ATTR: ['srcdoc'],
}

const IMAGE_TAGS = new Set(['img', 'image'])

let purifier: Purifier | undefined

// An instance of its own, so these hooks never reach the app's inline-HTML sanitiser.
function documentPurifier(): Purifier {
  if (purifier) return purifier
  purifier = DOMPurify(window)
  purifier.addHook('uponSanitizeElement', (node, data) => {
    if (data.tagName === 'meta' && (node as Element).hasAttribute?.('http-equiv')) node.parentNode?.removeChild(node)
  })
  purifier.addHook('uponSanitizeAttribute', (node, data) => {
    if (data.attrName === 'srcdoc') data.keepAttr = false
    const value = data.attrValue.trim().toLowerCase()
    if (value.startsWith('data:') && !IMAGE_TAGS.has(node.nodeName.toLowerCase())) data.keepAttr = false
  })
  return purifier
}

/** The cleaned document as a whole, `<html>` element included. */
export function sanitizeDocument(html: string): string {
  const cleaner = documentPurifier()
  // Without a usable DOM, DOMPurify hands the input back unchanged: show nothing instead.
  if (!cleaner.isSupported) throw new Error('无法安全显示此文档')
  return cleaner.sanitize(html, CONFIG) as string
}
