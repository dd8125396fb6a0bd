import assert from 'node:assert/strict'
import { after, before, test } from 'node:test'

import { iconSizes, launch, sleep, startHarness, testShell, waitFor, windowNamed, windowsOf } from './harness.mjs'

const DOCUMENT_TITLE = '溪笺 · 导出预览'
const PRINT_PAGE = '/desktop-print.html'

let harness, app
before(async () => {
  harness = await startHarness()
  app = launch(testShell)
  await harness.waitForLoad('/')
})
after(() => Promise.all([app.stop(), harness.close()]))

async function invoke(page, cmd, args) {
  const call = args === undefined ? `'${cmd}'` : `'${cmd}', ${JSON.stringify(args)}`
  const answer = await harness.run(page, `return await window.__VELQUORA_INTERNALS__.invoke(${call})`)
  return answer.ok ? { value: answer.value } : { error: answer.error.text }
}

const html = '<!doctype html><p class="a">"quoted" \\ back\nslash 溪笺 ✓</p>'

test('a document window gets its document unchanged, counts its label and closes itself', async () => {
  assert.deepEqual(await invoke('/', 'open_document_window', { html, autoPrint: false }), { value: 'desktop-document-1' })
  const load = await harness.waitForLoad(PRINT_PAGE)
  assert.equal(load.href, `velquora://localhost${PRINT_PAGE}`)
  assert.deepEqual(load.document, { autoPrint: false, html })
  const shown = await waitFor('the document window', () => windowNamed(app.child.pid, DOCUMENT_TITLE).then((w) => w?.mapped && w))
  assert.equal(shown.width, 960)
  assert.deepEqual((await harness.run(PRINT_PAGE, 'return [innerWidth, innerHeight]')).value, [960, 760],
    'the menubar comes on top of the page size')
  assert.deepEqual(await iconSizes(shown.id), ['32x32'])

  harness.run(PRINT_PAGE, `window.__VELQUORA_INTERNALS__.invoke('close_document')`).catch(() => {})
  await waitFor('the document window to close', () => windowNamed(app.child.pid, DOCUMENT_TITLE).then((w) => !w))

  // A rejected call spends no number; the next window is the second.
  assert.deepEqual(await invoke('/', 'open_document_window', { html }), {
    error: 'invalid args `autoPrint` for command `open_document_window`: missing',
  })
  assert.deepEqual(await invoke('/', 'open_document_window', { html: 'two', autoPrint: true }), { value: 'desktop-document-2' })
  assert.deepEqual((await harness.waitForLoad(PRINT_PAGE, 2)).document, { autoPrint: true, html: 'two' })
  assert.deepEqual(await invoke('/', 'open_document_window', { html: 3, autoPrint: true }), {
    error: 'invalid args `html` for command `open_document_window`: expected a string',
  })
  assert.deepEqual(await invoke('/', 'open_document_window', { html: 'three', autoPrint: false }), { value: 'desktop-document-3' })
  assert.deepEqual((await harness.waitForLoad(PRINT_PAGE, 3)).document, { autoPrint: false, html: 'three' })
})

test('a document window refuses to navigate off the app host', async () => {
  harness.servePage('/elsewhere.html', '<p>elsewhere</p>')
  await harness.run(PRINT_PAGE, `location.href = '${harness.origin}/elsewhere.html'; return null`)
  await sleep(500)
  assert.equal((await harness.run(PRINT_PAGE, `return location.href`)).value, `velquora://localhost${PRINT_PAGE}`)
})

test('print_document from a document window opens the print dialog', async () => {
  const before = new Set((await windowsOf(app.child.pid)).map((w) => w.id))
  assert.deepEqual(await invoke(PRINT_PAGE, 'print_document'), { value: null })
  const dialog = await waitFor('the print dialog', async () =>
    (await windowsOf(app.child.pid)).find((w) => w.mapped && !before.has(w.id)))
  assert.notEqual(dialog.name, DOCUMENT_TITLE)
})

test('an html cut in the middle of an emoji opens with U+FFFD in place of the lone half', async () => {
  const cut = '<p>导出 \ud83d'
  const label = await invoke('/', 'open_document_window', { html: cut, autoPrint: false })
  assert.match(label.value, /^desktop-document-\d+$/)
  const load = await waitFor('the cut document', () => harness.loadsOf(PRINT_PAGE).find((l) => l.document?.html.startsWith('<p>导出')))
  assert.equal(load.document.html, '<p>导出 \ufffd')
})

test('a page off the app origin that a document window goes to never sees the document', async () => {
  const OFF_APP = '/off-app.html'
  harness.servePage(OFF_APP, `<!doctype html><script>
    fetch('${harness.origin}/load', { method: 'POST', body: JSON.stringify({
      page: '${OFF_APP}', href: location.href, document: window.__VELQUORA_DOCUMENT__ ?? null }) })
  </script>`)
  assert.match((await invoke('/', 'open_document_window', { html: '<p>private</p>', autoPrint: false })).value,
    /^desktop-document-\d+$/)
  await waitFor('the private document', () => harness.loadsOf(PRINT_PAGE).find((l) => l.document?.html === '<p>private</p>'))
  // The loopback host name is one a document window may go to.
  const offApp = harness.origin.replace('127.0.0.1', 'localhost') + OFF_APP
  harness.run(PRINT_PAGE, `location.href = '${offApp}'; return null`).catch(() => {})
  const load = await harness.waitForLoad(OFF_APP)
  assert.equal(load.href, offApp)
  assert.equal(load.document, null)
})
