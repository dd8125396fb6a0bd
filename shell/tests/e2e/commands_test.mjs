import assert from 'node:assert/strict'
import { existsSync, readdirSync } from 'node:fs'
import { join } from 'node:path'
import { after, before, test } from 'node:test'

import { launch, sleep, startHarness, testShell, windowNamed } from './harness.mjs'

let harness, app
before(async () => {
  harness = await startHarness()
  app = launch(testShell)
  await harness.waitForLoad('/')
})
after(() => Promise.all([app.stop(), harness.close()]))

// Settles like the page sees it: the resolved value, or the rejection with its JavaScript type.
async function invoke(cmd, args, page = '/') {
  const call = args === undefined ? `'${cmd}'` : `'${cmd}', ${JSON.stringify(args)}`
  const answer = await harness.run(page, `return await window.__VELQUORA_INTERNALS__.invoke(${call})`)
  return answer.ok ? { value: answer.value } : { error: answer.error.text, type: answer.error.type }
}

test('a bad argument is rejected with a text naming the argument and the command, and nothing is written', async () => {
  const target = join(app.home, 'never.txt')
  const cases = [
    [{ bytes: [] }, 'invalid args `path` for command `save_file`: missing'],
    [{ path: target }, 'invalid args `bytes` for command `save_file`: missing'],
    [{ path: target, bytes: [1, 256] }, 'invalid args `bytes` for command `save_file`: expected base64 text or an array of integers from 0 to 255'],
    [{ path: target, bytes: 'abc' }, 'invalid args `bytes` for command `save_file`: expected base64 text or an array of integers from 0 to 255'],
    [{ path: 7, bytes: [] }, 'invalid args `path` for command `save_file`: expected a string'],
  ]
  for (const [args, text] of cases) {
    assert.deepEqual(await invoke('save_file', args), { error: text, type: 'string' }, JSON.stringify(args))
  }
  assert.equal(existsSync(target), false)
})

test('print_document and close_document refuse a caller that is not a document window', async () => {
  assert.deepEqual(await invoke('print_document'), { error: 'Invalid print window', type: 'string' })
  assert.deepEqual(await invoke('close_document'), { error: 'Invalid document window', type: 'string' })
  assert.ok((await windowNamed(app.child.pid, '溪笺Velquora')).mapped, 'the main window stays open')
})

test('unknown commands are rejected with a plain text', async () => {
  assert.deepEqual(await invoke('save_file '), { error: 'unknown command: save_file ', type: 'string' })
  assert.deepEqual(await invoke('Toggle_widget'), { error: 'unknown command: Toggle_widget', type: 'string' })
})

test('show_main_window answers null', async () => {
  assert.deepEqual(await invoke('show_main_window'), { value: null })
})

test("WebKit's own downloads are cancelled: pages save only through save_file", async () => {
  await harness.run('/', `
    const link = document.createElement('a')
    link.href = URL.createObjectURL(new Blob(['leaked'], { type: 'application/octet-stream' }))
    link.download = 'leaked.bin'
    document.body.append(link)
    link.click()
    return null`)
  await sleep(1500)
  const found = readdirSync(app.home, { recursive: true }).filter((name) => String(name).includes('leaked'))
  assert.deepEqual(found, [])
})
