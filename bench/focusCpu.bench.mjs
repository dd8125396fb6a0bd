// What a focus session costs the main window's web process in CPU time. Three phases in one run, each on
// a freshly started app of the same home: the home page with no session (the anchor), the session running
// minimised (only the focus bar ticks), and the dialog open over each scene. Needs a display and a
// session bus; see bench/README.md for the command.
//   node --import tsx bench/focusCpu.bench.mjs TEST_SHELL PRODUCT_SHELL [IDLE_S] [SCENE_S] [SCENES]
import { mkdtempSync, rmSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'

import { launch, sleep, startHarness, waitFor, windowNamed } from '../shell/tests/e2e/harness.mjs'
import { clickAt, signInByMail, startDevService } from '../shell/tests/e2e/product_session.mjs'
import { webProcessCpuSeconds } from './webProcessCpu.ts'

const [testShell, productShell, idleArg, sceneArg, scenesArg] = process.argv.slice(2)
if (!testShell || !productShell) {
  console.error('usage: focusCpu.bench.mjs TEST_SHELL PRODUCT_SHELL [IDLE_S] [SCENE_S] [SCENES]')
  process.exit(2)
}
const IDLE_S = Number(idleArg ?? 60)
const SCENE_S = Number(sceneArg ?? 30)
// "-" measures no scene.
const SCENES = (scenesArg ?? 'paper,mist,sakura,dune,default,ocean,deep,aurora,forest,golden,rose,cyberpunk,dusk,rain').split(',').filter((s) => s && s !== '-')
const SETTLE_MS = 4000

// Window coordinates of the 1280x800 main window, the menubar included (as in the shell's focus test).
const RESTORE_CONTINUE = [795, 477]
const FOCUS_BAR = [40, 375]

async function measure(app, seconds) {
  const before = webProcessCpuSeconds(app.child.pid)
  await sleep(seconds * 1000)
  return (webProcessCpuSeconds(app.child.pid) - before) / seconds
}

function snapshot() {
  const start = Date.now() - 60_000
  return {
    accountId: 1, todoId: null, todoTitle: '基准专注', currentTodo: { title: '基准专注' }, mode: 'free', customMinutes: 25,
    freeLimitMinutes: 180, phaseStartMs: start, workAccMs: 0, recordedWorkMs: 0, pomodoroPhase: 'work', workCount: 0, sessionStartMs: start,
  }
}

const home = mkdtempSync(join(tmpdir(), 'velquora-bench-'))
const harness = await startHarness()
const service = startDevService()
await service.ready()

async function seed(scene) {
  const seeding = launch(testShell, { home })
  await harness.waitForLoad('/')
  const script = `localStorage.setItem('bv_focus_session', ${JSON.stringify(JSON.stringify(snapshot()))}); localStorage.setItem('bv_focus_background', ${JSON.stringify(scene)})`
  await harness.run('/', script)
  await seeding.stop()
}

/** The product again on the same home, still signed in, once its home page has loaded. */
async function relaunched() {
  const app = launch(productShell, { home })
  const main = await waitFor('the main window', () => windowNamed(app.child.pid, '溪笺Velquora').then((w) => w?.mapped && w), 30000)
  await sleep(6000) // the home page and the restore prompt load on demand
  return { app, main }
}

/** The stored session continued from the restore prompt: it runs minimised. */
async function continued() {
  const { app, main } = await relaunched()
  await clickAt(main.id, RESTORE_CONTINUE)
  await sleep(1000)
  return { app, main }
}

const per = (v) => `${(v * 1000).toFixed(1)} ms/s`
try {
  const first = launch(productShell, { home })
  await signInByMail(first)
  await first.stop()
  // The anchor starts the way the other phases do: a fresh start of the signed-in app.
  const idle = await relaunched()
  await sleep(SETTLE_MS)
  const none = await measure(idle.app, IDLE_S)
  await idle.app.stop()
  console.log(`no session: ${per(none)} of web-process CPU`)

  await seed('paper')
  const minimised = await continued()
  await sleep(SETTLE_MS)
  const mini = await measure(minimised.app, IDLE_S)
  await minimised.app.stop()
  console.log(`session minimised: ${per(mini)}, ${(mini / none).toFixed(2)}× no session (target ≤ 1.2×)`)

  const scenes = []
  for (const scene of SCENES) {
    await seed(scene)
    const { app, main } = await continued()
    await clickAt(main.id, FOCUS_BAR)
    await sleep(SETTLE_MS)
    const cpu = await measure(app, SCENE_S)
    await app.stop()
    scenes.push({ scene, cpu })
    console.log(`dialog over ${scene}: ${per(cpu)}, ${(cpu / mini).toFixed(2)}× minimised`)
  }
  const heaviest = scenes.reduce((a, b) => (b.cpu > a.cpu ? b : a), scenes[0])
  if (heaviest) console.log(`heaviest scene: ${heaviest.scene}, ${(heaviest.cpu / mini).toFixed(2)}× minimised`)
} finally {
  service.stop()
  await harness.close()
  rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 })
}
