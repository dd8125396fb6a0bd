// The built getting-started guide framed by an app page in the real shell: on the app origin, a tuple origin,
// the guide accepts the host's init and posts its progress back to the same origin, and the app's product guide
// page (from the test kit) hears it.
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

test('the product guide page keeps the step the framed guide reports and opens the page the guide asks for', async () => {
  const answer = await harness.run('/', `
    const until = async (check) => {
      for (;;) {
        const value = check()
        if (value) return value
        await new Promise((resolve) => setTimeout(resolve, 50))
      }
    }
    const key = 'brevana-product-guide-v1-guest'
    localStorage.removeItem(key)
    const kit = await import('/desktop-kit.js')
    const router = await kit.mountProductGuide('/guide?section=analytics')
    const frame = document.querySelector('iframe')
    const reported = await until(() => localStorage.getItem(key))
    const counter = frame.contentDocument.getElementById('counter').textContent
    frame.contentDocument.getElementById('next').click()
    const next = await until(() => localStorage.getItem(key) === 'next' && 'next')
    frame.contentDocument.getElementById('guide-target').click()
    await until(() => router.currentRoute.value.path !== '/guide')
    return { frame: frame.getAttribute('src'), reported, counter, next, opened: router.currentRoute.value.fullPath }`, 20000)
  assert.equal(answer.ok, true, answer.error)
  assert.deepEqual(answer.value, { frame: '/guide.html', reported: 'feedback', counter: '2 / 3', next: 'next', opened: '/app?guide=record' })
})
