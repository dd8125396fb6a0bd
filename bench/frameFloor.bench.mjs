// What one frame a second costs the shell's web process, whatever the page: a bare page in the test shell,
// first still, then changing one line of text a second. This is the floor under any ticking clock, such
// as the focus bar's. Needs a display and a session bus; see bench/README.md for the command.
//   node --import tsx bench/frameFloor.bench.mjs TEST_SHELL [SECONDS]
import { launch, sleep, startHarness } from '../shell/tests/e2e/harness.mjs'
import { webProcessCpuSeconds } from './webProcessCpu.ts'

const [testShell, secondsArg] = process.argv.slice(2)
if (!testShell) {
  console.error('usage: frameFloor.bench.mjs TEST_SHELL [SECONDS]')
  process.exit(2)
}
const SECONDS = Number(secondsArg ?? 30)
const SETTLE_MS = 4000

async function measure(app) {
  await sleep(SETTLE_MS)
  const before = webProcessCpuSeconds(app.child.pid)
  await sleep(SECONDS * 1000)
  return (webProcessCpuSeconds(app.child.pid) - before) / SECONDS
}

const harness = await startHarness()
const app = launch(testShell)
const per = (v) => `${(v * 1000).toFixed(1)} ms/s`
try {
  await harness.waitForLoad('/')
  await harness.run('/', `document.head.replaceChildren(); document.body.innerHTML = '<p id="line" style="font: 20px sans-serif">0</p>'; return true`)
  const still = await measure(app)
  console.log(`bare page, still: ${per(still)} of web-process CPU`)
  await harness.run('/', `let n = 0; setInterval(() => { document.getElementById('line').textContent = String(++n) }, 1000); return true`)
  const ticking = await measure(app)
  console.log(`bare page, one text change a second: ${per(ticking)}, ${(ticking / still).toFixed(2)}× still`)
} finally {
  await app.stop()
  await harness.close()
}
