import assert from 'node:assert/strict'
import { existsSync, mkdirSync, readFileSync, rmSync } from 'node:fs'
import { join } from 'node:path'
import { after, before, test } from 'node:test'

import { launch, pressKeys, startHarness, testShell, waitFor, waitForNewWindow, windowIds, windowsOf } from './harness.mjs'

let harness, app
before(async () => {
  harness = await startHarness()
  app = launch(testShell)
  await harness.waitForLoad('/')
})
after(() => Promise.all([app.stop(), harness.close()]))

const invoke = (cmd, args) => harness.invoke('/', cmd, args)

// Starts `cmd`, waits for its dialog, answers it with `keys` and settles with the command's answer.
async function answerDialog(cmd, args, ...keys) {
  const known = await windowIds(app.child.pid)
  const answer = invoke(cmd, args)
  const dialog = await waitForNewWindow(app.child.pid, known, `the dialog of ${cmd}`)
  await pressKeys(dialog.id, ...keys)
  const settled = await answer
  await waitFor('the dialog to go', async () => !(await windowsOf(app.child.pid)).some((w) => w.id === dialog.id && w.mapped))
  return { dialog, settled }
}

test('save_file writes only to a path the save dialog returned, and only once', async () => {
  const chosen = join(app.home, 'export.txt')
  const { dialog, settled } = await answerDialog('plugin:dialog|save',
    { title: '导出', defaultPath: chosen, filters: [{ name: 'TXT', extensions: ['txt'] }] }, 'Return')
  assert.equal(dialog.name, '导出')
  assert.deepEqual(settled, { value: chosen })

  const bytes = [...Buffer.from('溪笺\n')]
  assert.deepEqual(await invoke('save_file', { path: chosen, bytes }), { value: null })
  assert.equal(readFileSync(chosen, 'utf8'), '溪笺\n')

  const refused = { error: 'save_file: path was not chosen in a save dialog', type: 'string' }
  assert.deepEqual(await invoke('save_file', { path: chosen, bytes: [1] }), refused, 'a chosen path is used up')
  assert.equal(readFileSync(chosen, 'utf8'), '溪笺\n')
  const other = join(app.home, 'other.txt')
  assert.deepEqual(await invoke('save_file', { path: other, bytes: [] }), refused)
  assert.equal(existsSync(other), false)
})

test('a cancelled save dialog answers null', async () => {
  const { settled } = await answerDialog('plugin:dialog|save', { defaultPath: join(app.home, 'never.txt') }, 'Escape')
  assert.deepEqual(settled, { value: null })
  assert.deepEqual(await invoke('save_file', { path: join(app.home, 'never.txt'), bytes: [] }),
    { error: 'save_file: path was not chosen in a save dialog', type: 'string' })
})

test('an empty array gives an empty file; a folder gone since the dialog gives the system text, and a retry works', async () => {
  const empty = join(app.home, 'empty.txt')
  assert.deepEqual((await answerDialog('plugin:dialog|save', { defaultPath: empty }, 'Return')).settled, { value: empty })
  assert.deepEqual(await invoke('save_file', { path: empty, bytes: [] }), { value: null })
  assert.equal(readFileSync(empty).length, 0)

  const folder = join(app.home, 'folder')
  mkdirSync(folder)
  const inside = join(folder, 'a.txt')
  assert.deepEqual((await answerDialog('plugin:dialog|save', { defaultPath: inside }, 'Return')).settled, { value: inside })
  rmSync(folder, { recursive: true })
  assert.deepEqual(await invoke('save_file', { path: inside, bytes: [1] }), { error: 'No such file or directory', type: 'string' })
  assert.deepEqual(await invoke('save_file', { path: inside, bytes: [1] }), { error: 'No such file or directory', type: 'string' },
    'the failed write left the path usable')

  // The retry sends 16 MiB as base64 text, the compact form.
  mkdirSync(folder)
  const saved = await harness.run('/', `
    const bytes = new Uint8Array(16 << 20).map((_, i) => i % 251)
    let text = ''
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000))
    return await window.__VELQUORA_INTERNALS__.invoke('save_file', { path: ${JSON.stringify(inside)}, bytes: btoa(text) })`, 60000)
  assert.equal(saved.ok, true, saved.error?.text)
  const written = readFileSync(inside)
  assert.equal(written.length, 16 << 20)
  assert.ok(written.every((b, i) => b === i % 251))
})

test('message, confirm and ask dialogs answer when the user closes them', async () => {
  const message = await answerDialog('plugin:dialog|message', { message: '操作未完成：x', title: '溪笺', kind: 'error' }, 'Return')
  assert.equal(message.dialog.name, '溪笺')
  assert.deepEqual(message.settled, { value: null })
  assert.deepEqual((await answerDialog('plugin:dialog|confirm', { message: '继续？' }, 'Return')).settled, { value: true })
  assert.deepEqual((await answerDialog('plugin:dialog|ask', { message: '继续？' }, 'Escape')).settled, { value: false })
})

test('a dialog with a bad argument is refused before anything is shown', async () => {
  const known = await windowIds(app.child.pid)
  assert.deepEqual(await invoke('plugin:dialog|message', { title: '溪笺' }),
    { error: 'invalid args `message` for command `plugin:dialog|message`: missing', type: 'string' })
  assert.equal((await windowsOf(app.child.pid)).filter((w) => w.mapped && !known.has(w.id)).length, 0)
})
