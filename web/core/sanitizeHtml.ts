// The one cleaner for user or service HTML that a view binds as markup.
import DOMPurify from 'dompurify'

const OPTIONS = {
  USE_PROFILES: { html: true },
  ADD_ATTR: ['target', 'rel'],
  FORBID_TAGS: ['script', 'iframe', 'object', 'embed', 'form'],
}

// A link that opens another browsing context must not hand it this window (`window.opener`)
// nor tell it where it came from, whatever `rel` the markup brought. Without a DOM (a module
// loaded by a plain Node test) there is nothing to hook.
if (DOMPurify.isSupported) DOMPurify.addHook('afterSanitizeAttributes', (node) => {
  if (node.nodeType === 1 && (node as Element).hasAttribute('target')) {
    ;(node as Element).setAttribute('rel', 'noopener noreferrer')
  }
})

export function sanitizeHtml(html: unknown): string {
  if (typeof html !== 'string' || html === '') return ''
  // Without a DOM the cleaner would hand its input back unchanged: bind nothing rather than that.
  if (!DOMPurify.isSupported) return ''
  return DOMPurify.sanitize(html, OPTIONS)
}
