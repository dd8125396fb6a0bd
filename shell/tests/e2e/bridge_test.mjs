import assert from 'node:assert/strict'
import { after, before, test } from 'node:test'

import { launch, sleep, startHarness, testShell, windowNamed } from './harness.mjs'

const WIDGET_TITLE = '溪笺 · 桌面小组件'

let harness, app
before(async () => {
  harness = await startHarness()
  app = launch(testShell)
  await harness.waitForLoad('/')
})
after(() => Promise.all([app.stop(), harness.close()]))

test('a message without the window nonce is answered with a refusal and runs nothing', async () => {
  const answer = await harness.run('/', `
    const channel = window.webkit.messageHandlers.velquora
    const guesses = [undefined, '', '0123456789abcdef0123456789abcdef']
    const replies = []
    for (const nonce of guesses) replies.push(await channel.postMessage(JSON.stringify({ id: 1, cmd: 'toggle_widget', args: {}, nonce })))
    return replies`)
  assert.deepEqual(answer.value, Array(3).fill({ ok: false, error: 'this page may not call the shell' }))
  await sleep(300)
  assert.equal(await windowNamed(app.child.pid, WIDGET_TITLE), undefined)
})
