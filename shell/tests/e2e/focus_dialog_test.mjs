// The focus dialog in the real app: a stored session is offered, continued, paused and ended over the
// aurora and the paper scene, and its record reaches the service. With VELQUORA_FOCUS_SHOTS set to a
// folder, each step leaves a screenshot there to look at.
import assert from 'node:assert/strict'
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { test } from 'node:test'

import { launch, productShell, sleep, startHarness, testShell } from './harness.mjs'
import { clickAt, pressUntilSent, requests, run, signInByMail, startDevService } from './product_session.mjs'

const DEMO_ID = 1
const SHOTS = process.env.VELQUORA_FOCUS_SHOTS

// Window coordinates of the 1280x800 main window, the menubar included.
const RESTORE_CONTINUE = [795, 477]
const FOCUS_BAR = [40, 375]
const PAUSE = [524, 626]
const FINISH = [640, 626]
const SCENE_BUTTON = [1062, 63]
const AWAY = [1270, 500]
const PAPER_TILE = [1016, 122]

function session(minutesAgo) {
  const start = Date.now() - minutesAgo * 60_000
  return {
    accountId: DEMO_ID, todoId: null, todoTitle: '桌面专注', currentTodo: { title: '桌面专注' }, mode: 'free', customMinutes: 25,
    freeLimitMinutes: 180, phaseStartMs: start, workAccMs: 0, recordedWorkMs: 0, pomodoroPhase: 'work', workCount: 0, sessionStartMs: start,
  }
}

async function shot(windowId, name) {
  if (!SHOTS) return
  // A tooltip left under the pointer would cover part of the picture.
  await run('xdotool', ['mousemove', '--window', String(windowId), String(AWAY[0]), String(AWAY[1])])
  await sleep(400)
  mkdirSync(SHOTS, { recursive: true })
  await run('import', ['-window', String(windowId), join(SHOTS, `${name}.png`)])
}

test('a focus session is continued, paused and ended over two scenes in the real app', { timeout: 58000 }, async (t) => {
  const home = mkdtempSync(join(tmpdir(), 'velquora-e2e-'))
  const harness = await startHarness()
  const service = startDevService()
  t.after(() => {
    service.stop()
    harness.close()
    // WebKit's helpers may still be writing their caches; a folder left in the temp dir fails nothing, and a
    // throwing hook would leave the app running until the time-out.
    try {
      rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 })
    } catch {
      // left behind
    }
  })
  await service.ready()

  const seeding = launch(testShell, { home })
  await harness.waitForLoad('/')
  await harness.run('/', `localStorage.setItem('bv_focus_session', ${JSON.stringify(JSON.stringify(session(3)))}); localStorage.setItem('bv_focus_background', 'aurora')`)
  await seeding.stop()

  const app = launch(productShell, { home })
  t.after(() => app.stop())
  const main = await signInByMail(app)
  await sleep(2000)
  await shot(main.id, '1-restore')
  await clickAt(main.id, RESTORE_CONTINUE)
  await sleep(1000)
  await shot(main.id, '2-minimised')
  await clickAt(main.id, FOCUS_BAR)
  await sleep(1500)
  await shot(main.id, '3-aurora-running')
  await clickAt(main.id, PAUSE)
  await sleep(1500)
  await shot(main.id, '4-aurora-paused')
  await clickAt(main.id, SCENE_BUTTON)
  await sleep(2000)
  await shot(main.id, '5-drawer')
  // Choosing a scene sends nothing to watch for; a second press of the same tile changes nothing.
  await clickAt(main.id, PAPER_TILE)
  await sleep(800)
  await clickAt(main.id, PAPER_TILE)
  await run('xdotool', ['key', 'Escape'])
  await sleep(1000)
  await shot(main.id, '6-paper-paused')
  await clickAt(main.id, PAUSE)
  await sleep(1500)
  await shot(main.id, '7-paper-running')
  const saved = await pressUntilSent(() => clickAt(main.id, FINISH), 'POST', '/api/records')
  assert.equal(saved.status, 201)
  await sleep(1500)
  await shot(main.id, '8-summary')
  const posts = (await requests()).filter((r) => r.method === 'POST' && r.url.split('?')[0] === '/api/records')
  assert.equal(posts.length, 1, 'one record for one session')
  await app.stop()

  const reading = launch(testShell, { home })
  t.after(() => reading.stop())
  await harness.waitForLoad('/', 2)
  const kept = (await harness.run('/', `return [localStorage.getItem('bv_focus_background'), localStorage.getItem('bv_focus_session')]`)).value
  assert.deepEqual(kept, ['paper', null], 'the scene choice stays, the ended session does not')
})
