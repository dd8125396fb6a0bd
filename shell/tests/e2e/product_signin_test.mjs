// The product binary with its embedded front end, signing in against the development service as a user
// would: this is what proves the app origin's requests pass the service's CORS and the session works.
import assert from 'node:assert/strict'
import { execFile } from 'node:child_process'
import { promisify } from 'node:util'
import { test } from 'node:test'

import { SERVICE, startDevService } from './devservice.mjs'
import { launch, productShell, sleep, waitFor, windowNamed } from './harness.mjs'

const run = promisify(execFile)
const EMAIL = 'demo@velquora.test'

const requests = async () => (await (await fetch(`${SERVICE}/__dev/requests`)).json()).data.requests
const seen = async (method, path) => (await requests()).find((r) => r.method === method && r.url.split('?')[0] === path)
const answered = async (method, path) => (await seen(method, path))?.status === 200

// Spots on the sign-in page of the main window (a 1280x800 page under the menubar), in window coordinates.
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
    } catch {}
  }
  throw new Error(`the page never sent ${method} ${path}`)
}

test('a user signs in by e-mail code in the real app and reaches the home page', { timeout: 55000 }, async (t) => {
  const service = startDevService()
  t.after(() => service.stop())
  await service.ready()
  const app = launch(productShell)
  t.after(() => app.stop())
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
  // Only a signed-in page of the app origin asks for the day's records with the new session.
  assert.ok(await waitFor('the home page loading records', () => answered('GET', '/api/records'), 15000))
})
