import assert from 'node:assert/strict'
import { test } from 'node:test'

import { dragBy, focusedWindow, iconSizes, launch, pressKeys, startHarness, testShell, waitFor, windowNamed } from './harness.mjs'

const MAIN_TITLE = '溪笺Velquora'
const WIDGET_TITLE = '溪笺 · 桌面小组件'
const WIDGET_PAGE = '/desktop-widget.html'

test('Ctrl+Shift+W creates the widget, hides it, then shows the same page again', async (t) => {
  const harness = await startHarness()
  const app = launch(testShell)
  t.after(() => Promise.all([app.stop(), harness.close()]))
  const pid = app.child.pid
  const main = await waitFor('the main window', () => windowNamed(pid, MAIN_TITLE).then((w) => w?.mapped && w))
  await harness.waitForLoad('/')

  await pressKeys(main.id, 'ctrl+shift+w')
  const created = await waitFor('the widget', () => windowNamed(pid, WIDGET_TITLE).then((w) => w?.mapped && w))
  assert.equal(created.width, 320)
  assert.equal(created.height, 520)
  assert.equal(created.motifDecorations, 0, 'no frame')
  assert.ok(created.above, 'always on top')
  assert.deepEqual(await iconSizes(created.id), ['32x32'])
  const load = await harness.waitForLoad(WIDGET_PAGE)
  assert.equal(load.href, `velquora://localhost${WIDGET_PAGE}`)
  await harness.run(WIDGET_PAGE, `window.marker = 'kept'`)

  await pressKeys(main.id, 'ctrl+shift+w')
  await waitFor('the widget to hide', () => windowNamed(pid, WIDGET_TITLE).then((w) => w && !w.mapped))

  await pressKeys(main.id, 'ctrl+shift+w')
  const shown = await waitFor('the widget again', () => windowNamed(pid, WIDGET_TITLE).then((w) => w?.mapped && w))
  assert.equal(shown.id, created.id, 'the same window')
  await waitFor('the widget to take the focus', async () => (await focusedWindow()) === shown.id, 3000)
  assert.equal((await harness.run(WIDGET_PAGE, `return window.marker`)).value, 'kept')
  assert.equal(harness.loadsOf(WIDGET_PAGE).length, 1, 'the page was not reloaded')
})

test('the toggle_widget command toggles the same widget as the menu item', async (t) => {
  const harness = await startHarness()
  const app = launch(testShell)
  t.after(() => Promise.all([app.stop(), harness.close()]))
  const pid = app.child.pid
  await harness.waitForLoad('/')
  const toggle = `return await window.__VELQUORA_INTERNALS__.invoke('toggle_widget')`
  assert.deepEqual((await harness.run('/', toggle)).value, null)
  await waitFor('the widget', () => windowNamed(pid, WIDGET_TITLE).then((w) => w?.mapped))
  await harness.run('/', toggle)
  await waitFor('the widget to hide', () => windowNamed(pid, WIDGET_TITLE).then((w) => w && !w.mapped))
})

test('the widget page hides its own window, and its header drags the frameless window', async (t) => {
  const harness = await startHarness()
  const app = launch(testShell)
  t.after(() => Promise.all([app.stop(), harness.close()]))
  const pid = app.child.pid
  await harness.waitForLoad('/')
  await harness.invoke('/', 'toggle_widget')
  const widget = await waitFor('the widget', () => windowNamed(pid, WIDGET_TITLE).then((w) => w?.mapped && w))
  await harness.waitForLoad(WIDGET_PAGE)

  assert.deepEqual(await harness.invoke(WIDGET_PAGE, 'plugin:window|is_always_on_top'), { value: true })
  assert.deepEqual(await harness.invoke(WIDGET_PAGE, 'plugin:window|is_decorated'), { value: false })
  // It cannot be resized, so a double click on the header does not maximise it.
  assert.deepEqual(await harness.invoke(WIDGET_PAGE, 'plugin:window|internal_toggle_maximize'), { value: null })
  assert.deepEqual(await harness.invoke(WIDGET_PAGE, 'plugin:window|is_maximized'), { value: false })

  assert.deepEqual(await harness.invoke(WIDGET_PAGE, 'plugin:window|start_dragging'),
    { error: 'no pointer press to drag the window with', type: 'string' }, 'no button is held')
  // A press on the button in the header is the button's: the window stays.
  const button = (await harness.run(WIDGET_PAGE, `
    const r = document.getElementById('hide').getBoundingClientRect()
    return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]`)).value
  await dragBy(widget, button[0], button[1], 150, 90)
  const stayed = await windowNamed(pid, WIDGET_TITLE)
  assert.deepEqual([stayed.x, stayed.y], [widget.x, widget.y])
  // Press on the header's drag region (the page API asks the shell to start dragging), move, release.
  await dragBy(widget, 30, 20, 150, 90)
  const moved = await waitFor('the widget to move', () =>
    windowNamed(pid, WIDGET_TITLE).then((w) => w && w.x === widget.x + 150 && w.y === widget.y + 90 && w), 5000)
  assert.deepEqual([moved.width, moved.height], [320, 520])

  assert.deepEqual(await harness.invoke(WIDGET_PAGE, 'plugin:window|hide'), { value: null })
  await waitFor('the widget to hide', () => windowNamed(pid, WIDGET_TITLE).then((w) => w && !w.mapped))
  await harness.invoke('/', 'toggle_widget')
  await waitFor('the widget again', () => windowNamed(pid, WIDGET_TITLE).then((w) => w?.mapped))
  assert.equal(harness.loadsOf(WIDGET_PAGE).length, 1, 'hiding kept the page')
})
