// A journal entry exported as PDF in the real app: the imprint PDF is drawn in the page and reaches the
// native save dialog through the desktop adapter; the saved file is a PDF that pdfinfo reads.
import assert from 'node:assert/strict'
import { execFileSync } from 'node:child_process'
import { existsSync, statSync } from 'node:fs'
import { join } from 'node:path'
import { test } from 'node:test'

import { launch, pressKeys, productShell, sleep, waitFor, waitForNewWindow, windowIds } from './harness.mjs'
import { SERVICE, clickAt, demoToken, run, signInByMail, startDevService } from './product_session.mjs'

// Window coordinates of the 1280x800 main window, the menubar included.
const SIDEBAR_DIARY = [40, 241]
const ARCHIVE_TAB = [198, 173]
const EXPORT_MENU = [786, 325]
const EXPORT_PDF = [816, 359]


test('a single entry\'s PDF export reaches the native save dialog and saves a readable PDF', { timeout: 58000 }, async (t) => {
  const service = startDevService()
  t.after(() => service.stop())
  await service.ready()
  const date = new Date(Date.now() - 2 * 86_400_000).toISOString().slice(0, 10)
  const put = await fetch(`${SERVICE}/api/daily-reviews/${date}`, {
    method: 'PUT', headers: { 'Content-Type': 'application/json', Authorization: `Bearer ${await demoToken()}` },
    body: JSON.stringify({ content: '<h3>在桌面里导出</h3><p>一段中文的印记正文。</p>' }),
  })
  assert.equal(put.status, 200)

  const app = launch(productShell)
  t.after(() => app.stop())
  const main = await signInByMail(app)
  await clickAt(main.id, SIDEBAR_DIARY)
  await sleep(2500)
  await clickAt(main.id, ARCHIVE_TAB)
  await sleep(1500)
  const known = await windowIds(app.child.pid)
  await clickAt(main.id, EXPORT_MENU)
  await clickAt(main.id, EXPORT_PDF)
  const dialog = await waitForNewWindow(app.child.pid, known, 'the save dialog')
  const path = join(app.home, 'imprint.pdf')
  await pressKeys(dialog.id, 'ctrl+a')
  await run('xdotool', ['type', '--delay', '40', path])
  await pressKeys(dialog.id, 'Return')
  await waitFor('the saved PDF', () => existsSync(path) && statSync(path).size > 1000)
  await sleep(500)
  const info = execFileSync('pdfinfo', [path], { encoding: 'utf8' })
  assert.match(info, /Pages:\s+1\b/)
  assert.match(info, /Title:\s+溪笺印记/)
  assert.match(info, /Author:\s+Velquora/)
})
