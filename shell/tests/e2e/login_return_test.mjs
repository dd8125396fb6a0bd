// The product origin of the test build is https://www.velquora.com; nothing here reaches the network.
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

// The page goes before it can answer.
const navigate = (page, url) => harness.run(page, `location.href = ${JSON.stringify(url)}`).catch(() => {})

test('a return to the web login lands on the same app route, query kept as written, fragment dropped', async () => {
  navigate('/', 'https://www.velquora.com/login?from=x&y=%41#frag')
  const load = await harness.waitForLoad('/login')
  assert.equal(load.href, 'velquora://localhost/login?from=x&y=%41')
})

test('a server redirect to a binding return is caught as well', async () => {
  harness.serveRedirect('/bounce', 'https://www.velquora.com/wechat-bind?temp_token=t%2B1')
  navigate('/login', `${harness.origin}/bounce`)
  const load = await harness.waitForLoad('/wechat-bind')
  assert.equal(load.href, 'velquora://localhost/wechat-bind?temp_token=t%2B1')
})

test('an address that only looks like a return loads normally', async () => {
  // http instead of https: the web page itself loads.
  harness.servePage('/login', `<!doctype html><script>
    fetch('/load', { method: 'POST', body: JSON.stringify({ page: 'web-login', href: location.href }) })
  </script>`)
  navigate('/wechat-bind', `${harness.origin}/login?from=x`)
  assert.equal((await harness.waitForLoad('web-login')).href, `${harness.origin}/login?from=x`)
})
