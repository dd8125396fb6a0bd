// The position is the app's to ask for: an app page's request is granted (without a location service the
// platform then answers "position unavailable", code 2), another origin's page is refused (code 1).
import assert from 'node:assert/strict'
import { test } from 'node:test'

import { launch, startHarness, testShell } from './harness.mjs'

const PERMISSION_DENIED = 1

// Settles with the error code, or 0 when a position came; the short time-out keeps a hanging service bounded.
const askPosition = `
  return await new Promise((resolve) => navigator.geolocation.getCurrentPosition(
    () => resolve(0),
    (error) => resolve(error.code),
    { enableHighAccuracy: false, timeout: 5000, maximumAge: 0 }))`

test('an app page is granted the position request and another origin is refused', async (t) => {
  const harness = await startHarness()
  const app = launch(testShell)
  t.after(() => Promise.all([app.stop(), harness.close()]))
  await harness.waitForLoad('/')

  const own = await harness.run('/', askPosition, 20000)
  assert.equal(own.ok, true, JSON.stringify(own))
  assert.notEqual(own.value, PERMISSION_DENIED, 'the app page was refused its position')

  harness.servePage('/where.html', `<!doctype html><script>
    const report = (body) => fetch('/load', { method: 'POST', body: JSON.stringify({ page: 'where', ...body }) })
    new Promise((resolve) => navigator.geolocation.getCurrentPosition(
      () => resolve(0), (error) => resolve(error.code), { timeout: 5000, maximumAge: 0 }))
      .then((code) => report({ code, secure: window.isSecureContext }))
  </script>`)
  harness.run('/', `location.href = '${harness.origin}/where.html'`).catch(() => {})
  const remote = await harness.waitForLoad('where')
  assert.equal(remote.code, PERMISSION_DENIED, JSON.stringify(remote))
})
