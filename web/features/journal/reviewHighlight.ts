// Highlight spans inside the editing area. They are data: saved reviews carry them as written here.
export const HIGHLIGHT_PLACEHOLDER = '高亮文字'

export function isHighlightSpan(node: Node | null): node is HTMLSpanElement {
  if (!(node instanceof HTMLElement) || node.tagName !== 'SPAN') return false
  if (node.getAttribute('data-review-highlight') === 'true') return true
  const s = node.style
  return !!s.backgroundColor && s.padding === '2px 4px' && s.borderRadius === '3px'
}

function createHighlight(doc: Document, color: string): HTMLSpanElement {
  const span = doc.createElement('span')
  span.setAttribute('data-review-highlight', 'true')
  span.style.backgroundColor = color
  span.style.padding = '2px 4px'
  span.style.borderRadius = '3px'
  return span
}

function highlightAbove(node: Node, root: Node): HTMLSpanElement | null {
  for (let at: Node | null = node; at && at !== root; at = at.parentNode) if (isHighlightSpan(at)) return at
  return null
}

function unwrap(el: Element): void {
  el.replaceWith(...el.childNodes)
}

function select(selection: Selection, node: Node): void {
  const range = node.ownerDocument!.createRange()
  range.selectNodeContents(node)
  selection.removeAllRanges()
  selection.addRange(range)
}

/** Highlights the selection in `color`; see the three cases below. */
export function applyHighlight(root: HTMLElement, selection: Selection, color: string): void {
  if (selection.rangeCount === 0) return
  const range = selection.getRangeAt(0)
  const doc = root.ownerDocument
  // A caret: a new span with a placeholder to type over.
  if (range.collapsed) {
    const span = createHighlight(doc, color)
    span.textContent = HIGHLIGHT_PLACEHOLDER
    range.insertNode(span)
    select(selection, span)
    return
  }
  // Exactly one existing span: recolour it.
  const start = highlightAbove(range.startContainer, root)
  if (start && start === highlightAbove(range.endContainer, root) && range.toString() === start.textContent) {
    start.style.backgroundColor = color
    for (const inner of start.querySelectorAll('span')) if (isHighlightSpan(inner)) unwrap(inner)
    select(selection, start)
    return
  }
  // Anything else: one new span around the selection, none nested inside it.
  const content = range.extractContents()
  for (const inner of content.querySelectorAll('span')) if (isHighlightSpan(inner)) unwrap(inner)
  const span = createHighlight(doc, color)
  span.append(content)
  range.insertNode(span)
  for (const empty of root.querySelectorAll('span')) if (isHighlightSpan(empty) && empty !== span && !empty.textContent) empty.remove()
  select(selection, span)
}

/** Removes the highlight of every span at either end of the selection or crossing it. */
export function clearHighlight(root: HTMLElement, selection: Selection): void {
  if (selection.rangeCount === 0) return
  const range = selection.getRangeAt(0)
  const hit = new Set<HTMLSpanElement>()
  for (const end of [range.startContainer, range.endContainer]) {
    for (let at: Node | null = end; at && at !== root; at = at.parentNode) if (isHighlightSpan(at)) hit.add(at)
  }
  for (const span of root.querySelectorAll('span')) if (isHighlightSpan(span) && range.intersectsNode(span)) hit.add(span)
  for (const span of hit) {
    span.style.removeProperty('background-color')
    span.style.removeProperty('background')
    span.style.removeProperty('padding')
    span.style.removeProperty('border-radius')
    span.removeAttribute('data-review-highlight')
    if (!span.getAttribute('style')?.trim()) span.removeAttribute('style')
    if (span.attributes.length === 0) unwrap(span)
  }
}
