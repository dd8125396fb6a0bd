// The product binary against the development service: starting the service, reading its request log, and
// signing the demo user in through the real sign-in page as a user would.
import assert from 'node:assert/strict'
import { spawn, execFile } from 'node:child_process'
import { fileURLToPath } from 'node:url'
import { promisify } from 'node:util'

import { sleep, waitFor, windowNamed } from './harness.mjs'

const run = promisify(execFile)
const root = fileURLToPath(new URL('../../..', import.meta.url))
export const SERVICE = 'http://127.0.0.1:3000'
const EMAIL = 'demo@velquora.test'

export function startDevService() {
  const child = spawn(`${root}/node_modules/.bin/tsx`, ['devservice/src/server.ts'], {
    cwd: root, env: { ...process.env, PORT: '3000' }, stdio: ['ignore', 'pipe', 'pipe'], detached: true,
  })
  let log = ''
  child.stdout.on('data', (d) => (log += d))
  child.stderr.on('data', (d) => (log += d))
  return {
    ready: () => waitFor(`the development service (${log.trim() || 'no output'})`,
      () => fetch(`${SERVICE}/__dev/requests`).then((r) => r.ok, () => false), 20000),
    stop: () => { try { process.kill(-child.pid, 'SIGTERM') } catch { /* already gone */ } },
  }
}

export const requests = async () => (await (await fetch(`${SERVICE}/__dev/requests`)).json()).data.requests
export const seen = async (method, path) => (await requests()).find((r) => r.method === method && r.url.split('?')[0] === path)
export const answered = async (method, path) => (await seen(method, path))?.status === 200

// Spots on the sign-in page of the 1280x800 main window (the menubar included), in window coordinates.
const EMAIL_FIELD = [995, 333]
const SEND_CODE = [1130, 420]
const FIRST_CODE_CELL = [826, 420]

async function clickAt(windowId, [x, y]) {
  await run('xdotool', ['mousemove', '--window', String(windowId), String(x), String(y), 'click', '1'])
  await sleep(300)
}
const type = (text) => run('xdotool', ['type', '--delay', '120', text])

// Clicks and keys from outside race the page on a loaded machine: press again until the request shows.
async function pressUntilSent(press, method, path) {
  for (let attempt = 0; attempt < 3; attempt++) {
    await press()
    try {
      return await waitFor(`${method} ${path}`, () => seen(method, path), 6000)
    } catch { /* press again */ }
  }
  throw new Error(`the page never sent ${method} ${path}`)
}

/** Signs the demo user in by e-mail code in the launched product's main window. */
export async function signInDemo(app) {
  const main = await waitFor('the main window', () => windowNamed(app.child.pid, '溪笺Velquora').then((w) => w?.mapped && w))
  await sleep(3000)  // the sign-in view loads on demand
  const sent = await pressUntilSent(async () => {
    await clickAt(main.id, EMAIL_FIELD)
    await run('xdotool', ['key', 'ctrl+a'])
    await type(EMAIL)
    await clickAt(main.id, SEND_CODE)
  }, 'POST', '/api/auth/send-login-code')
  assert.equal(sent.status, 200)
  const code = await waitFor('the mailed code', async () =>
    (await (await fetch(`${SERVICE}/__dev/mail?to=${encodeURIComponent(EMAIL)}`)).json()).data.latest?.code)
  // Enter submits the form: a message above the button (a code that arrived short) moves the button.
  const signIn = await pressUntilSent(async () => {
    await clickAt(main.id, FIRST_CODE_CELL)
    await run('xdotool', ['key', 'ctrl+a', 'BackSpace'])
    await type(code)
    await run('xdotool', ['key', 'Return'])
  }, 'POST', '/api/auth/login-with-code')
  assert.equal(signIn.status, 200, 'the mailed code signs in')
  return main
}
