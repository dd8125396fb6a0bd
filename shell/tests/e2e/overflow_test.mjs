// Runs on a 1024x700 screen (see shell/CMakeLists.txt).
import assert from 'node:assert/strict'
import { test } from 'node:test'

import { launch, productShell, waitFor, windowNamed } from './harness.mjs'

test('on a screen smaller than 1280x800 the main window is limited to the work area', async (t) => {
  const app = launch(productShell)
  t.after(() => app.stop())
  const main = await waitFor('the main window', () => windowNamed(app.child.pid, '溪笺Velquora').then((w) => w?.mapped && w))
  assert.deepEqual([main.width, main.height], [1024, 700])
  assert.equal(main.minSize[0], 960)
  assert.ok(main.minSize[1] > 540, 'the minimum of the page, with the menubar on top')
})
