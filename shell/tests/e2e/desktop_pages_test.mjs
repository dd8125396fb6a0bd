// The real desktop adapter and print page (the test kit embedded as /desktop-kit.js) in real shell windows:
// a blob export saved through the GTK save dialog, and a written document printed in a document window.
import assert from 'node:assert/strict'
import { execFile } from 'node:child_process'
import { existsSync, readFileSync } from 'node:fs'
import { join } from 'node:path'
import { promisify } from 'node:util'
import { after, before, test } from 'node:test'

import { launch, pressKeys, startHarness, testShell, waitFor, waitForNewWindow, windowIds, windowNamed } from './harness.mjs'

const run = promisify(execFile)
const DOCUMENT_TITLE = '溪笺 · 导出预览'
const PRINT_PAGE = '/desktop-print.html'

let harness, app
before(async () => {
  harness = await startHarness()
  app = launch(testShell)
  await harness.waitForLoad('/')
  const installed = await harness.run('/', `const kit = await import('/desktop-kit.js'); await kit.installDesktopAdapter(); return true`)
  assert.deepEqual(installed, { id: installed.id, ok: true, value: true })
})
after(() => Promise.all([app.stop(), harness.close()]))

test('a blob export clicked and revoked at once opens the save dialog and saves its exact bytes', async () => {
  const known = await windowIds(app.child.pid)
  await harness.run('/', `
    const bytes = new Uint8Array(300000)
    for (let i = 0; i < bytes.length; i++) bytes[i] = (i * 13) & 255
    const url = URL.createObjectURL(new Blob([bytes], { type: 'text/csv' }))
    const link = document.createElement('a')
    link.href = url
    link.download = 'r.csv'
    link.click()
    URL.revokeObjectURL(url)
    return null`)
  const dialog = await waitForNewWindow(app.child.pid, known, 'the save dialog')
  const path = join(app.home, 'saved-r.csv')
  await pressKeys(dialog.id, 'ctrl+a')
  await run('xdotool', ['type', '--delay', '40', path])
  await pressKeys(dialog.id, 'Return')
  await waitFor('the saved file', () => existsSync(path) && readFileSync(path).length === 300000)
  const saved = readFileSync(path)
  assert.ok(saved.every((b, i) => b === ((i * 13) & 255)), 'every byte as the page made it')
})

test('a document written into window.open(\'\') opens in a document window and prints itself', async () => {
  const html = '<!doctype html><html><head><title>周报</title></head><body><h1>本周</h1><script>window.__pwned = 1</script></body></html>'
  await harness.run('/', `
    const w = window.open('')
    w.document.write(${JSON.stringify(html)})
    w.document.close()
    w.onload = () => { w.focus(); w.print() }
    return null`)
  const load = await harness.waitForLoad(PRINT_PAGE)
  assert.equal(load.document.autoPrint, true)
  assert.match(load.document.html, /<h1>本周<\/h1>/)
  assert.doesNotMatch(load.document.html, /__pwned/)
  await waitFor('the document window', () => windowNamed(app.child.pid, DOCUMENT_TITLE).then((w) => w?.mapped && w))

  const known = await windowIds(app.child.pid)
  harness.run(PRINT_PAGE, `const kit = await import('/desktop-kit.js'); return await kit.startPrintPage()`, 30000).catch(() => {})
  const dialog = await waitForNewWindow(app.child.pid, known, 'the print dialog')
  assert.notEqual(dialog.name, DOCUMENT_TITLE)
})
