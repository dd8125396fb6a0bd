// The built getting-started guide framed by an app page in the real shell: on the app origin, a tuple origin,
// the guide accepts the host's init and posts its progress back to the same origin.
import assert from 'node:assert/strict'
import { after, before, test } from 'node:test'

import { launch, startHarness, testShell } from './harness.mjs'

let harness, app
before(async () => {
  harness = await startHarness()
  app = launch(testShell)
  await harness.waitForLoad('/')
})
after(() => Promise.all([app.stop(), harness.close()]))

test('the framed guide answers the host\'s init with its progress', async () => {
  const answer = await harness.run('/', `
    const frame = document.createElement('iframe')
    frame.src = '/guide.html'
    const loaded = new Promise((resolve) => frame.addEventListener('load', resolve, { once: true }))
    document.body.append(frame)
    await loaded
    const progress = new Promise((resolve) => addEventListener('message', (event) => {
      if (event.source === frame.contentWindow) resolve({ origin: event.origin, data: event.data })
    }))
    frame.contentWindow.postMessage({ type: 'velquora-guide:init', section: 'analytics' }, location.origin)
    const message = await progress
    return { ...message, page: location.origin, counter: frame.contentDocument.getElementById('counter').textContent }`, 20000)
  assert.equal(answer.ok, true, answer.error)
  assert.equal(answer.value.origin, answer.value.page)
  assert.match(answer.value.page, /^velquora:\/\/localhost$/)
  assert.deepEqual(answer.value.data, { type: 'velquora-guide:progress', section: 'feedback' })
  assert.equal(answer.value.counter, '2 / 3')
})
