import assert from 'node:assert/strict'
import { test } from 'node:test'

import { iconSizes, launch, productShell, resizeWindow, startHarness, testShell, waitFor, windowNamed, windowsOf } from './harness.mjs'

const MAIN_TITLE = '溪笺Velquora'

test('the product binary opens one centred main window, its menubar above a page of 1280x800', async (t) => {
  const app = launch(productShell)
  t.after(() => app.stop())
  const main = await waitFor('the main window', () => windowNamed(app.child.pid, MAIN_TITLE).then((w) => w?.mapped && w))
  const menubar = main.height - 800
  assert.ok(menubar > 10 && menubar < 60, `a menubar of ${menubar} pixels`)
  assert.equal(main.width, 1280)
  assert.deepEqual(main.minSize, [960, 540 + menubar])
  assert.deepEqual([main.x, main.y], [(1600 - 1280) / 2, Math.floor((1000 - main.height) / 2)])
  assert.equal((await windowsOf(app.child.pid)).filter((w) => w.mapped).length, 1)
  assert.deepEqual(await iconSizes(main.id), ['32x32'], 'the default window icon')
})

test('the page is 1280x800 at start and cannot be made smaller than 960x540', async (t) => {
  const harness = await startHarness()
  const app = launch(testShell)
  t.after(() => Promise.all([app.stop(), harness.close()]))
  await harness.waitForLoad('/')
  const pageSize = async () => (await harness.run('/', 'return [innerWidth, innerHeight]')).value
  assert.deepEqual(await pageSize(), [1280, 800])
  const main = await windowNamed(app.child.pid, MAIN_TITLE)
  await resizeWindow(main.id, 500, 300)
  await waitFor('the window to hold its minimum', async () => (await pageSize()).join() === '960,540')
})

test('the entry page loads from the embedded table and its module script runs', async (t) => {
  const harness = await startHarness()
  const app = launch(testShell)
  t.after(() => Promise.all([app.stop(), harness.close()]))
  const load = await harness.waitForLoad('/')
  assert.equal(load.href, 'velquora://localhost/')
  // The bridge global is there, frozen and hidden from enumeration.
  assert.deepEqual(load.internals, { enumerable: false, writable: false, frozen: true })
  const script = await harness.run('/', `
    const response = await fetch('/agent.js')
    return { status: response.status, type: response.headers.get('content-type'), listed: Object.keys(window).includes('__VELQUORA_INTERNALS__') }`)
  assert.deepEqual(script.value, { status: 200, type: 'text/javascript', listed: false })
})

test('a route without a file of its own gets the entry page', async (t) => {
  const harness = await startHarness()
  const app = launch(testShell)
  t.after(() => Promise.all([app.stop(), harness.close()]))
  await harness.waitForLoad('/')
  harness.run('/', `location.href = '/login?from=wechat'`).catch(() => {})  // the page goes before it answers
  const load = await harness.waitForLoad('/login')
  assert.equal(load.href, 'velquora://localhost/login?from=wechat')
})
