import assert from 'node:assert/strict'
import { existsSync, mkdtempSync, rmSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { test } from 'node:test'

import { launch, startHarness, testShell } from './harness.mjs'

// A harness and a home that outlives one launch, both gone after the test.
async function harnessWithHome(t) {
  const home = mkdtempSync(join(tmpdir(), 'velquora-e2e-'))
  const harness = await startHarness()
  t.after(() => {
    harness.close()
    rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 })
  })
  return { home, harness }
}

test('windows share one persistent store, kept under the XDG data folder across launches', async (t) => {
  const { home, harness } = await harnessWithHome(t)

  const first = launch(testShell, { home })
  await harness.waitForLoad('/')
  await harness.run('/', `localStorage.setItem('kept', 'yes'); await window.__VELQUORA_INTERNALS__.invoke('toggle_widget')`)
  await harness.waitForLoad('/desktop-widget.html')
  assert.equal((await harness.run('/desktop-widget.html', `return localStorage.getItem('kept')`)).value, 'yes')
  await first.stop()
  assert.ok(existsSync(join(home, 'data', 'com.brevana.desktop', 'storage')), 'the store lives under XDG_DATA_HOME')

  const again = launch(testShell, { home })
  t.after(() => again.stop())
  await harness.waitForLoad('/', 2)
  assert.equal((await harness.run('/', `return localStorage.getItem('kept')`)).value, 'yes')
})

test('a cookie of a persistent window is still there after a restart', async (t) => {
  const { home, harness } = await harnessWithHome(t)
  // Cookies belong to http pages: the main window visits one of the harness's, which sets and reports them.
  harness.servePage('/cookie.html', `<!doctype html><script>
    const before = document.cookie
    document.cookie = 'kept=yes; max-age=86400; path=/'
    fetch('/load', { method: 'POST', body: JSON.stringify({ page: 'cookie', before }) })
  </script>`)
  const visit = () => harness.run('/', `location.href = '${harness.origin}/cookie.html'`).catch(() => {})

  const first = launch(testShell, { home })
  await harness.waitForLoad('/')
  visit()
  assert.equal((await harness.waitForLoad('cookie')).before, '')
  await first.stop()

  const again = launch(testShell, { home })
  t.after(() => again.stop())
  await harness.waitForLoad('/', 2)
  visit()
  assert.equal((await harness.waitForLoad('cookie', 2)).before, 'kept=yes')
})
