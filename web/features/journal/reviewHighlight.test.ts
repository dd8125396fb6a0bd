// @vitest-environment happy-dom
import { beforeEach, describe, expect, it } from 'vitest'
import { applyHighlight, clearHighlight, HIGHLIGHT_PLACEHOLDER } from './reviewHighlight'

const YELLOW = '#fff3cd'
const GREEN = '#d4edda'
let root: HTMLElement

function mount(html: string): HTMLElement {
  document.body.innerHTML = `<div id="area" contenteditable="true">${html}</div>`
  return document.getElementById('area')!
}

/** Selects from the nth character to the mth of the area's text. */
function selectText(from: number, to: number): Selection {
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT)
  const range = document.createRange()
  let seen = 0
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const length = node.textContent!.length
    if (from >= seen && from <= seen + length && range.startContainer === document) range.setStart(node, from - seen)
    if (to >= seen && to <= seen + length) {
      range.setEnd(node, to - seen)
      break
    }
    seen += length
  }
  const selection = document.getSelection()!
  selection.removeAllRanges()
  selection.addRange(range)
  return selection
}

const highlights = () => [...root.querySelectorAll('span[data-review-highlight]')] as HTMLElement[]

beforeEach(() => {
  root = mount('')
})

describe('highlights', () => {
  it('inserts a placeholder span at a caret and selects it', () => {
    root = mount('<p>今天</p>')
    applyHighlight(root, selectText(2, 2), YELLOW)
    expect(highlights()).toHaveLength(1)
    expect(highlights()[0]!.textContent).toBe(HIGHLIGHT_PLACEHOLDER)
    expect(highlights()[0]!.getAttribute('style')).toMatch(/padding: 2px 4px.*border-radius: 3px/)
    expect(document.getSelection()!.toString()).toBe(HIGHLIGHT_PLACEHOLDER)
  })

  it('recolours a span whose text is exactly the selection, dropping spans nested in it', () => {
    root = mount(`<p>a<span data-review-highlight="true" style="background-color: ${YELLOW}; padding: 2px 4px; border-radius: 3px;">b<span style="background-color: red; padding: 2px 4px; border-radius: 3px;">c</span></span>d</p>`)
    applyHighlight(root, selectText(1, 3), GREEN)
    expect(highlights()).toHaveLength(1)
    expect(highlights()[0]!.style.backgroundColor).toBe(GREEN)
    expect(highlights()[0]!.innerHTML).toBe('bc')
  })

  it('wraps any other selection in one new span with no highlight inside', () => {
    root = mount(`<p>ab<span data-review-highlight="true" style="background-color: ${YELLOW}; padding: 2px 4px; border-radius: 3px;">cd</span>ef</p>`)
    applyHighlight(root, selectText(1, 5), GREEN)
    expect(root.innerHTML).toBe(`<p>a<span data-review-highlight="true" style="background-color: ${GREEN}; padding: 2px 4px; border-radius: 3px;">bcde</span>f</p>`)
  })

  it('clears highlights at the ends of and across the selection, unwrapping bare spans', () => {
    root = mount(`<p><span data-review-highlight="true" style="background-color: ${YELLOW}; padding: 2px 4px; border-radius: 3px;">ab</span>`
      + `<span style="background-color: ${GREEN}; padding: 2px 4px; border-radius: 3px; font-weight: bold;">cd</span>ef</p>`)
    clearHighlight(root, selectText(1, 5))
    expect(root.innerHTML).toBe('<p>ab<span style="font-weight: bold;">cd</span>ef</p>')
  })
})
