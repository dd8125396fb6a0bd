// The rich-text commands of the review editor on whichever editing area is active.
import { applyHighlight, clearHighlight } from './reviewHighlight'
import { alignImageBlock, IMAGE_BLOCK_SELECTOR } from './reviewImageBlock'
import { insertHtmlAt } from './reviewInsert'
import { closestInSelection, placeCaret, rangeIn, selectContents, widenCaretToWord } from './reviewSelection'

const QUOTE_STYLE = 'margin: 1rem 0; padding: 0.75rem 1rem; border-left: 4px solid #007bff; background: #f8f9fa; font-style: italic;'

export type FormatCommand = 'bold' | 'italic' | 'underline' | 'insertOrderedList' | 'insertUnorderedList'

export function useReviewFormatting(activeArea: () => HTMLElement | null, changed: () => void) {
  function withArea(work: (area: HTMLElement) => void): void {
    const area = activeArea()
    if (!area) return
    if (!rangeIn(area)) placeCaret(area, true)
    work(area)
    changed()
  }

  const format = (command: FormatCommand) =>
    withArea((area) => {
      widenCaretToWord(area)
      area.ownerDocument.execCommand(command, false)
    })

  const textColor = (color: string) =>
    withArea((area) => {
      const range = rangeIn(area)!
      const span = area.ownerDocument.createElement('span')
      span.style.color = color
      if (range.collapsed) span.textContent = '彩色文字'
      else span.append(range.extractContents())
      range.insertNode(span)
      selectContents(span)
    })

  const highlight = (color: string) =>
    withArea((area) => applyHighlight(area, area.ownerDocument.getSelection()!, color))

  const removeHighlight = () => withArea((area) => clearHighlight(area, area.ownerDocument.getSelection()!))

  const quote = () =>
    withArea((area) => {
      const doc = area.ownerDocument
      const inside = closestInSelection(area, 'blockquote')
      if (inside) {
        const paragraph = doc.createElement('p')
        paragraph.textContent = inside.textContent ?? ''
        inside.replaceWith(paragraph)
        placeCaret(paragraph, true)
        return
      }
      const range = rangeIn(area)!
      const block = doc.createElement('blockquote')
      block.setAttribute('style', QUOTE_STYLE)
      try {
        if (range.collapsed) {
          block.append('在这里输入引用内容...', doc.createElement('br'), doc.createElement('br'))
          range.insertNode(block)
          placeCaret(block, false)
        } else {
          block.append(range.extractContents())
          range.insertNode(block)
          const after = doc.createElement('p')
          after.append(doc.createElement('br'))
          block.after(after)
          placeCaret(after, false)
        }
      } catch {
        insertHtmlAt(area, '引用内容<br><br>')
      }
    })

  const align = (side: 'left' | 'center' | 'right') =>
    withArea((area) => {
      const block = closestInSelection(area, IMAGE_BLOCK_SELECTOR)
      if (block) alignImageBlock(block, side)
      else area.ownerDocument.execCommand(side === 'left' ? 'justifyLeft' : side === 'right' ? 'justifyRight' : 'justifyCenter', false)
    })

  return { format, textColor, highlight, removeHighlight, quote, align }
}
