// Runs the page API in a fake page and checks which presses in a drag region reach the window commands.
// Usage: node page_api_check.mjs <page_api.js>
import assert from 'node:assert/strict'
import { readFileSync } from 'node:fs'
import vm from 'node:vm'

const script = readFileSync(process.argv[2], 'utf8')

// Just enough of an element: a tag, attributes, a parent; closest() understands the selectors the API uses.
function element(tag, attributes = {}, parent = null) {
  const node = { tag, attributes, parent }
  const matches = (el, selector) => selector.split(',').some((part) => {
    const s = part.trim()
    const tagged = /^([a-z]+)/.exec(s)?.[1]
    if (tagged && tagged !== el.tag) return false
    if (s.includes(':not([tabindex="-1"])') && el.attributes.tabindex === '-1') return false
    for (const [, name, value] of s.replace(/:not\(.*\)/, '').matchAll(/\[([a-z-]+)(?:="([^"]*)")?\]/g)) {
      if (!(name in el.attributes)) return false
      if (value !== undefined && el.attributes[name] !== value) return false
    }
    return tagged || /\[/.test(s)
  })
  node.closest = (selector) => {
    for (let el = node; el; el = el.parent) if (matches(el, selector)) return el
    return null
  }
  node.contains = (other) => {
    for (let el = other; el; el = el.parent) if (el === node) return true
    return false
  }
  return node
}

function page() {
  const invoked = []
  const listeners = []
  const window = {
    __VELQUORA_INTERNALS__: { invoke: (cmd) => { invoked.push(cmd); return Promise.resolve(null) } },
    addEventListener: (type, listener) => listeners.push({ type, listener }),
  }
  window.window = window
  vm.runInContext(script, vm.createContext(window))
  const press = (target, { button = 0, detail = 1 } = {}) => {
    for (const l of listeners) if (l.type === 'mousedown') l.listener({ target, button, detail })
  }
  return { window, invoked, press }
}

const header = element('header', { 'data-velquora-drag-region': '' })
const title = element('span', {}, header)
const button = element('button', {}, header)
const icon = element('svg', {}, button)
const link = element('a', { href: '#' }, header)
const field = element('input', {}, header)
const focusable = element('div', { tabindex: '0' }, header)
const unfocusable = element('div', { tabindex: '-1' }, header)
const outside = element('main')

const cases = [
  // [what, target, event, commands]
  ['a press on the region', header, {}, ['plugin:window|start_dragging']],
  ['a press on plain text inside it', title, {}, ['plugin:window|start_dragging']],
  ['the second press of a double click', title, { detail: 2 }, ['plugin:window|internal_toggle_maximize']],
  ['a third press', title, { detail: 3 }, []],
  ['a secondary press', header, { button: 2 }, []],
  ['a press on a button inside', button, {}, []],
  ['a press on the icon of that button', icon, {}, []],
  ['a double click on the button', button, { detail: 2 }, []],
  ['a press on a link', link, {}, []],
  ['a press on a field', field, {}, []],
  ['a press on a focusable element', focusable, {}, []],
  ['a press on an element taken out of the tab order', unfocusable, {}, ['plugin:window|start_dragging']],
  ['a press outside any region', outside, {}, []],
  ['a press on no element', null, {}, []],
]

for (const [what, target, event, commands] of cases) {
  const { invoked, press } = page()
  press(target, event)
  assert.deepEqual(invoked, commands, what)
}

assert.equal(page().window.__VELQUORA__.dragRegionAttribute, 'data-velquora-drag-region')
console.log(`page API: ${cases.length} presses checked`)
