// The app offers dictation only where the engine has speech recognition; the shell's engine has none, so
// the assistant's microphone stays disabled there with its explanation.
import assert from 'node:assert/strict'
import { test } from 'node:test'

import { launch, startHarness, testShell } from './harness.mjs'

test('the shell engine offers no speech recognition', async (t) => {
  const harness = await startHarness()
  t.after(() => harness.close())
  const app = launch(testShell)
  t.after(() => app.stop())
  await harness.waitForLoad('/')
  const found = await harness.run('/', `return [typeof window.SpeechRecognition, typeof window.webkitSpeechRecognition, navigator.userAgent]`)
  const [standard, prefixed, agent] = found.value
  assert.deepEqual([standard, prefixed], ['undefined', 'undefined'], agent)
})
