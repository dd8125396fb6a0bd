import assert from 'node:assert/strict'
import { test } from 'node:test'

import { closeWindow, exitWithin, launch, productShell, pressKeys, waitFor, windowNamed, windowsOf } from './harness.mjs'

const MAIN_TITLE = '溪笺Velquora'
const WIDGET_TITLE = '溪笺 · 桌面小组件'

test('a second launch hands over to the first instance and exits 0, leaving one main window', async (t) => {
  const first = launch(productShell)
  t.after(() => first.stop())
  await waitFor('the main window', () => windowNamed(first.child.pid, MAIN_TITLE).then((w) => w?.mapped))

  const second = launch(productShell, { home: first.home })
  assert.deepEqual(await exitWithin(second, 10000), { code: 0, signal: null }, second.stderr())
  assert.equal(first.child.exitCode, null, 'the first instance keeps running')
  assert.equal((await windowsOf(first.child.pid)).filter((w) => w.name === MAIN_TITLE).length, 1)
})

test('closing the main window quits the application, the widget included', async (t) => {
  const app = launch(productShell)
  t.after(() => app.stop())
  const main = await waitFor('the main window', () => windowNamed(app.child.pid, MAIN_TITLE).then((w) => w?.mapped && w))
  await pressKeys(main.id, 'ctrl+shift+w')
  await waitFor('the widget', () => windowNamed(app.child.pid, WIDGET_TITLE).then((w) => w?.mapped))

  await closeWindow(main.id)
  assert.deepEqual(await exitWithin(app, 10000), { code: 0, signal: null }, app.stderr())
})
