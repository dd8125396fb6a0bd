// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest'
import { isSlashShortcut } from './helpShortcut'

function element(html: string): Element {
  const host = document.createElement('div')
  host.innerHTML = html
  return host.firstElementChild!
}

describe('isSlashShortcut', () => {
  const key = (over = {}) => ({ key: '/', ctrlKey: false, metaKey: false, ...over })
  it.each([
    ['on the page', key(), null, true],
    ['on a button', key(), element('<button>x</button>'), true],
    ['with Ctrl', key({ ctrlKey: true }), null, false],
    ['with Cmd', key({ metaKey: true }), null, false],
    ['another key', key({ key: 'k' }), null, false],
    ['in a field', key(), element('<input>'), false],
    ['in a text area', key(), element('<textarea></textarea>'), false],
    ['in a select', key(), element('<select></select>'), false],
  ])('%s', (_name, event, focused, expected) => {
    expect(isSlashShortcut(event, focused)).toBe(expected)
  })

  it('leaves editable elements alone', () => {
    const editable = element('<div contenteditable="true">x</div>') as HTMLElement
    Object.defineProperty(editable, 'isContentEditable', { value: true })
    expect(isSlashShortcut(key(), editable)).toBe(false)
  })
})
