// A focus record kept in the app's storage is sent once by the real app after sign-in, and leaves the
// store. The test shell shares the product's persistent store and origin, so it seeds and reads it.
import assert from 'node:assert/strict'
import { mkdtempSync, rmSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { test } from 'node:test'

import { launch, productShell, sleep, startHarness, testShell, waitFor } from './harness.mjs'
import { requests, signInByMail, startDevService } from './product_session.mjs'

const DEMO_ID = 1
const minute = 60_000
const at = (ago) => new Date(Math.floor(Date.now() / minute) * minute - ago * minute).toISOString()
const ENTRY = {
  id: 'a6f0c1d2-0000-4000-8000-000000000001', accountId: DEMO_ID, content: '专注：桌面补传', startTime: at(50), endTime: at(20),
  tags: [], todoId: null, importSource: 'focus_timer', addedHours: 0,
}

const recordPosts = async () => (await requests()).filter((r) => r.method === 'POST' && r.url.split('?')[0] === '/api/records')

test('a kept focus record is sent once after sign-in in the real app', { timeout: 58000 }, async (t) => {
  const home = mkdtempSync(join(tmpdir(), 'velquora-e2e-'))
  const harness = await startHarness()
  const service = startDevService()
  t.after(() => {
    service.stop()
    harness.close()
    // WebKit's helpers may still be writing their caches; a folder left in the temp dir fails nothing, and a
    // throwing hook would leave the app running until the time-out.
    try {
      rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 })
    } catch {
      // left behind
    }
  })
  await service.ready()

  const seeding = launch(testShell, { home })
  await harness.waitForLoad('/')
  await harness.run('/', `localStorage.setItem('bv_focus_pending', ${JSON.stringify(JSON.stringify([ENTRY]))})`)
  await seeding.stop()

  const app = launch(productShell, { home })
  t.after(() => app.stop())
  await signInByMail(app)
  const [sent] = await waitFor('the kept record sent', async () => {
    const posts = await recordPosts()
    return posts.length > 0 && posts
  }, 20000)
  assert.equal(sent.status, 201)
  await sleep(2000)  // a second send would follow at once
  assert.equal((await recordPosts()).length, 1, 'sent exactly once')
  await app.stop()

  const reading = launch(testShell, { home })
  t.after(() => reading.stop())
  await harness.waitForLoad('/', 2)
  assert.equal((await harness.run('/', `return localStorage.getItem('bv_focus_pending')`)).value, '[]')
})
