import assert from 'node:assert/strict'
import { after, before, test } from 'node:test'

import { launch, startHarness, testShell } from './harness.mjs'

const WIDGET_PAGE = '/desktop-widget.html'
const PRINT_PAGE = '/desktop-print.html'
const BLOCKED = 'Isolated preview: network disabled'

let harness, app
before(async () => {
  harness = await startHarness()
  // Only its presence counts: the empty value switches the mode on.
  app = launch(testShell, { env: { VELQUORA_ISOLATED_PREVIEW: '' } })
  await harness.waitForLoad('/')
})
after(() => Promise.all([app.stop(), harness.close()]))

const probe = () => `
  const outcome = async (run) => { try { await run(); return 'sent' } catch (e) { return e.message } }
  return {
    fetch: await outcome(() => fetch('https://www.velquora.com/api/health')),
    xhr: await outcome(() => new XMLHttpRequest().open('GET', 'https://example.com/')),
    beacon: navigator.sendBeacon('https://example.com/b', 'x'),
    own: (await fetch('/agent.js')).status,
  }`

test('page script cannot reach the network, but can reach the app itself', async () => {
  assert.deepEqual((await harness.run('/', probe())).value, { fetch: BLOCKED, xhr: BLOCKED, beacon: false, own: 200 })
})

test('a server on the loopback interface is no exception', async () => {
  // The harness listens on 127.0.0.1; localhost names the same server.
  const answer = await harness.run('/', `
    const outcome = async (run) => { try { await run(); return 'sent' } catch (e) { return e.message } }
    const port = ${JSON.stringify(new URL(harness.origin).port)}
    return [
      await outcome(() => fetch('http://127.0.0.1:' + port + '/load', { method: 'POST', body: '{"page":"leak"}' })),
      await outcome(() => fetch('http://localhost:' + port + '/load', { method: 'POST', body: '{"page":"leak"}' })),
      await outcome(() => new XMLHttpRequest().open('POST', 'http://[::1]:' + port + '/load')),
    ]`)
  assert.deepEqual(answer.value, [BLOCKED, BLOCKED, BLOCKED])
  assert.equal(harness.loadsOf('leak').length, 0)
})

test('two isolated windows do not see each other\'s local storage', async () => {
  await harness.run('/', `localStorage.setItem('auth_token', 'main-only')`)
  await harness.invoke('/', 'toggle_widget')
  await harness.waitForLoad(WIDGET_PAGE)
  assert.equal((await harness.run(WIDGET_PAGE, `return localStorage.getItem('auth_token')`)).value, null)
  assert.deepEqual((await harness.run(WIDGET_PAGE, probe())).value, { fetch: BLOCKED, xhr: BLOCKED, beacon: false, own: 200 })
})

test('a document window is isolated too and still gets its document', async () => {
  const html = '<p>"预览"\n</p>'
  assert.deepEqual(await harness.invoke('/', 'open_document_window', { html, autoPrint: false }), { value: 'desktop-document-1' })
  assert.deepEqual((await harness.waitForLoad(PRINT_PAGE)).document, { autoPrint: false, html })
  assert.deepEqual((await harness.run(PRINT_PAGE, probe())).value, { fetch: BLOCKED, xhr: BLOCKED, beacon: false, own: 200 })
  assert.equal((await harness.run(PRINT_PAGE, `return localStorage.getItem('auth_token')`)).value, null)
})
