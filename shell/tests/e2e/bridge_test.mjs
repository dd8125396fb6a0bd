import assert from 'node:assert/strict'
import { after, before, test } from 'node:test'

import { launch, sleep, startHarness, testShell, windowNamed } from './harness.mjs'

const WIDGET_TITLE = '溪笺 · 桌面小组件'

let harness, app
before(async () => {
  harness = await startHarness()
  app = launch(testShell)
  await harness.waitForLoad('/')
})
after(() => Promise.all([app.stop(), harness.close()]))

test('a message without the window nonce is answered with a refusal and runs nothing', async () => {
  const answer = await harness.run('/', `
    const channel = window.webkit.messageHandlers.velquora
    const guesses = [undefined, '', '0123456789abcdef0123456789abcdef']
    const replies = []
    for (const nonce of guesses) replies.push(await channel.postMessage(JSON.stringify({ id: 1, cmd: 'toggle_widget', args: {}, nonce })))
    return replies`)
  assert.deepEqual(answer.value, Array(3).fill({ ok: false, error: 'this page may not call the shell' }))
  await sleep(300)
  assert.equal(await windowNamed(app.child.pid, WIDGET_TITLE), undefined)
})

test('a page off the app origin cannot call the shell, even with the bridge in place', async () => {
  // The bridge script runs in every page of the window, this one included; the shell checks the page's address.
  harness.servePage('/remote.html', `<!doctype html><script>
    window.__VELQUORA_INTERNALS__.invoke('toggle_widget').then(
      (value) => fetch('/load', { method: 'POST', body: JSON.stringify({ page: 'remote', value }) }),
      (error) => fetch('/load', { method: 'POST', body: JSON.stringify({ page: 'remote', error }) }))
  </script>`)
  harness.run('/', `location.href = '${harness.origin}/remote.html'`).catch(() => {})
  const load = await harness.waitForLoad('remote')
  assert.deepEqual(load, { page: 'remote', error: 'this page may not call the shell' })
  assert.equal(await windowNamed(app.child.pid, WIDGET_TITLE), undefined)
})
