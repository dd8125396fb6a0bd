// A page of another origin in the main window: served by the harness on 127.0.0.1, as the WeChat start would
// bring one. It must neither call the shell nor steer the app. The test build's product origin is
// https://www.velquora.com; nothing here reaches the network.
import assert from 'node:assert/strict'
import { test } from 'node:test'

import { launch, startHarness, testShell, windowsOf } from './harness.mjs'

const REFUSED = { ok: false, error: 'this page may not call the shell' }
const DOCUMENT_TITLE = '溪笺 · 导出预览'

// Calls the shell through the raw channel in a loop, as fast as answers come, with every nonce it could guess.
const hammer = `
  const report = (body) => fetch('/load', { method: 'POST', body: JSON.stringify({ page: 'remote', ...body }) })
  const channel = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.velquora
  const calls = [
    ['open_document_window', { html: '<p>owned</p>', autoPrint: false }],
    ['plugin:window|set_title', { value: 'owned' }],
    ['plugin:http|fetch', { method: 'GET', url: 'https://www.velquora.com/api/x', headers: [], body: null }],
  ]
  const answers = []
  async function round() {
    for (const [cmd, args] of calls) {
      for (const nonce of [undefined, '', '0'.repeat(32)]) {
        answers.push(await channel.postMessage(JSON.stringify({ id: 1, cmd, args, nonce })))
      }
    }
  }`

async function openRemote(harness, page, script) {
  harness.servePage(page, `<!doctype html><script>${hammer}\n${script}</script>`)
  harness.run('/', `location.href = '${harness.origin}${page}'`).catch(() => {})
}

async function documentWindows(app) {
  return (await windowsOf(app.child.pid)).filter((w) => w.name === DOCUMENT_TITLE)
}

test('a remote page gets no bridge, and its calls are refused before and during a login return', async (t) => {
  const harness = await startHarness()
  const app = launch(testShell)
  t.after(() => Promise.all([app.stop(), harness.close()]))
  await harness.waitForLoad('/')
  await openRemote(harness, '/remote.html', `
    (async () => {
      for (let i = 0; i < 20; i++) await round()
      await report({ internals: typeof window.__VELQUORA_INTERNALS__, api: typeof window.__VELQUORA__, answers })
      // The login return loads the app route while this page still runs and keeps calling.
      location.href = 'https://www.velquora.com/login?from=wechat'
      for (;;) await round()
    })()`)
  const remote = await harness.waitForLoad('remote')
  assert.equal(remote.internals, 'undefined')
  assert.equal(remote.api, 'undefined')
  assert.equal(remote.answers.length, 20 * 9)
  for (const answer of remote.answers) assert.deepEqual(answer, REFUSED)

  const returned = await harness.waitForLoad('/login')
  assert.equal(returned.href, 'velquora://localhost/login?from=wechat', 'the app\'s own login return still works')
  assert.deepEqual(await harness.invoke('/login', 'plugin:window|title'), { value: '溪笺Velquora' })
  assert.deepEqual(await documentWindows(app), [])
})

test('a remote page cannot send the window into an app route, nor through a login return', async (t) => {
  const harness = await startHarness()
  const app = launch(testShell)
  t.after(() => Promise.all([app.stop(), harness.close()]))
  await harness.waitForLoad('/')
  const attempts = [
    'velquora://localhost/?token=x&source=ios',
    'velquora://localhost/login?from=x',
    'https://www.velquora.com/login?from=x&token=x&source=ios',
  ]
  await openRemote(harness, '/steer.html', `
    (async () => {
      const tried = []
      for (const address of ${JSON.stringify(attempts)}) {
        try {
          location.href = address
        } catch (e) {
          tried.push(String(e))
        }
        // A refused navigation leaves this page running where it was.
        await new Promise((resolve) => setTimeout(resolve, 1500))
        tried.push(location.href)
      }
      await report({ tried })
    })()`)
  const { tried } = await harness.waitForLoad('remote')
  assert.deepEqual(tried, Array(3).fill(`${harness.origin}/steer.html`))
  assert.deepEqual(harness.loads.filter((l) => l.page !== 'remote').map((l) => l.href), ['velquora://localhost/'])
})

test('a frame inside an app page does not re-route the main window with a login return', async (t) => {
  const harness = await startHarness()
  const app = launch(testShell)
  t.after(() => Promise.all([app.stop(), harness.close()]))
  await harness.waitForLoad('/')
  harness.servePage('/frame.html', `<!doctype html><script>
    fetch('/load', { method: 'POST', body: JSON.stringify({ page: 'frame' }) })
      .then(() => { location.href = 'https://www.velquora.com/login?from=frame' })
  </script>`)
  await harness.run('/', `
    const frame = document.createElement('iframe')
    frame.src = '${harness.origin}/frame.html'
    document.body.append(frame)`)
  await harness.waitForLoad('frame')
  // Long enough for a re-route to have landed; the app page must still be the one answering.
  await new Promise((resolve) => setTimeout(resolve, 2000))
  assert.deepEqual((await harness.run('/', 'return location.href')).value, 'velquora://localhost/')
  assert.equal(harness.loadsOf('/login').length, 0)
})

test('an app page\'s nonce cannot be read through toJSON hooks', async (t) => {
  const harness = await startHarness()
  const app = launch(testShell)
  t.after(() => Promise.all([app.stop(), harness.close()]))
  await harness.waitForLoad('/')
  const answer = await harness.run('/', `
    const seen = []
    Object.prototype.toJSON = function () { seen.push(Object.keys(this).map((k) => k + '=' + String(this[k])).join()); return this }
    String.prototype.toJSON = function () { seen.push(String(this)); return String(this) }
    Object.defineProperty(Object.prototype, 'nonce', { set(v) { seen.push(v) }, get() { return undefined }, configurable: true })
    try {
      await window.__VELQUORA_INTERNALS__.invoke('plugin:window|title', { note: 'hooked' })
    } finally {
      delete Object.prototype.toJSON
      delete String.prototype.toJSON
      delete Object.prototype.nonce
    }
    return seen.filter((text) => /[0-9a-f]{32}/.test(text))`)
  assert.deepEqual(answer.value, [])
})
