// Selection helpers for the editing area: every command acts on the area the user is in.

/** The selection's first range when it lies inside `area`. */
export function rangeIn(area: HTMLElement): Range | null {
  const selection = area.ownerDocument.getSelection()
  if (!selection || selection.rangeCount === 0) return null
  const range = selection.getRangeAt(0)
  return area.contains(range.commonAncestorContainer) ? range : null
}

/** A caret inside text widens to the run of non-space characters around it. */
export function widenCaretToWord(area: HTMLElement): void {
  const range = rangeIn(area)
  if (!range || !range.collapsed || range.startContainer.nodeType !== Node.TEXT_NODE) return
  const text = range.startContainer.textContent ?? ''
  let start = range.startOffset
  let end = range.startOffset
  while (start > 0 && !/\s/.test(text[start - 1]!)) start--
  while (end < text.length && !/\s/.test(text[end]!)) end++
  if (start === end) return
  range.setStart(range.startContainer, start)
  range.setEnd(range.startContainer, end)
  const selection = area.ownerDocument.getSelection()!
  selection.removeAllRanges()
  selection.addRange(range)
}

export function selectContents(node: Node): void {
  const doc = node.ownerDocument!
  const range = doc.createRange()
  range.selectNodeContents(node)
  const selection = doc.getSelection()!
  selection.removeAllRanges()
  selection.addRange(range)
}

export function placeCaret(node: Node, atEnd: boolean): void {
  const doc = node.ownerDocument!
  const range = doc.createRange()
  range.selectNodeContents(node)
  range.collapse(!atEnd)
  const selection = doc.getSelection()!
  selection.removeAllRanges()
  selection.addRange(range)
}

/** The closest ancestor matching `selector` of the selection's start, inside `area`. */
export function closestInSelection(area: HTMLElement, selector: string): HTMLElement | null {
  const range = rangeIn(area)
  if (!range) return null
  let node: Node | null = range.startContainer
  if (node.nodeType !== Node.ELEMENT_NODE) node = node.parentNode
  const found = node instanceof Element ? node.closest<HTMLElement>(selector) : null
  return found && area.contains(found) ? found : null
}
