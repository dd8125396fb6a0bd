// Saving a 20 MiB file through the adapter's path in the shell against a bare WebKitGTK message handler taking
// the same JSON, in one run. Needs a display and a session bus; see bench/README.md for the command.
//   node bench/saveFile.bench.mjs TEST_SHELL BARE_SAVE [RUNS]
import { execFile } from 'node:child_process'
import { mkdtempSync, rmSync, statSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { promisify } from 'node:util'

import { launch, pressKeys, startHarness, waitForNewWindow, windowIds } from '../shell/tests/e2e/harness.mjs'

const [testShell, bareSave, runsArg] = process.argv.slice(2)
if (!testShell || !bareSave) {
  console.error('usage: saveFile.bench.mjs TEST_SHELL BARE_SAVE [RUNS]')
  process.exit(2)
}
const RUNS = Number(runsArg ?? 7)
const SIZE = 20 * 1024 * 1024
const median = (values) => {
  const s = [...values].sort((a, b) => a - b)
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2
}
const run = promisify(execFile)
const out = mkdtempSync(join(tmpdir(), 'bench-save-'))

async function shellRuns() {
  const harness = await startHarness()
  const app = launch(testShell)
  try {
    await harness.waitForLoad('/')
    await harness.run('/', `
      window.__kit = await import('/desktop-kit.js')
      const bytes = new Uint8Array(${SIZE})
      for (let i = 0; i < bytes.length; i++) bytes[i] = (i * 13) & 255
      window.__url = URL.createObjectURL(new Blob([bytes]))
      return null`, 30000)
    const times = []
    for (let round = 0; round <= RUNS; round++) {
      const path = join(out, `shell-${round}.bin`)
      // The user's time in the dialog is not the adapter's: the path is chosen first, untimed.
      const known = await windowIds(app.child.pid)
      const chosen = harness.invoke('/', 'plugin:dialog|save', { defaultPath: path })
      const dialog = await waitForNewWindow(app.child.pid, known, 'the save dialog')
      await pressKeys(dialog.id, 'Return')
      if ((await chosen).value !== path) throw new Error(`the dialog answered ${JSON.stringify(await chosen)}`)
      // What the adapter does around the dialog: fetch the blob, read its bytes, send them to save_file.
      const answer = await harness.run('/', `
        const start = performance.now()
        const bytes = new Uint8Array(await (await fetch(window.__url)).arrayBuffer())
        await window.__kit.saveFile(${JSON.stringify(path)}, bytes)
        return performance.now() - start`, 60000)
      if (!answer.ok) throw new Error(answer.error.text)
      if (statSync(path).size !== SIZE) throw new Error('short file')
      if (round > 0) times.push(answer.value)  // the first round warms up
    }
    return times
  } finally {
    await app.stop()
    await harness.close()
  }
}

async function bareRuns() {
  const { stdout } = await run(bareSave, [join(out, 'bare.bin'), String(SIZE), String(RUNS + 1)], {
    env: { ...process.env, NO_AT_BRIDGE: '1' }, maxBuffer: 1 << 20,
  })
  return JSON.parse(stdout.trim().split('\n').pop()).slice(1)
}

const shell = await shellRuns()
const bare = await bareRuns()
rmSync(out, { recursive: true, force: true })
const [s, b] = [median(shell), median(bare)]
console.log(`shell (fetch + save_file): ${shell.map((t) => t.toFixed(0)).join(' ')} ms, median ${s.toFixed(0)} ms`)
console.log(`bare handler:              ${bare.map((t) => t.toFixed(0)).join(' ')} ms, median ${b.toFixed(0)} ms`)
console.log(`ratio ${(s / b).toFixed(2)}× (target ≤ 2×)`)
