// The product binary against the development service: starting the service, reading its request log and
// signing the demo user in by e-mail code through the real sign-in page, as a user would.
import { execFile } from 'node:child_process'
import { promisify } from 'node:util'

import { SERVICE, startDevService } from './devservice.mjs'
import { sleep, waitFor, windowNamed } from './harness.mjs'

export { SERVICE, startDevService }

export const run = promisify(execFile)
export const EMAIL = 'demo@velquora.test'

export const requests = async () => (await (await fetch(`${SERVICE}/__dev/requests`)).json()).data.requests
export const seen = async (method, path) => (await requests()).find((r) => r.method === method && r.url.split('?')[0] === path)
// Any answer that succeeded counts: a first request may be refused while the session is being stored.
export const answered = async (method, path) =>
  (await requests()).some((r) => r.method === method && r.url.split('?')[0] === path && r.status === 200)

// Spots on the sign-in page of the 1280x800 main window (the menubar included), in window coordinates.
const EMAIL_FIELD = [995, 333]
const SEND_CODE = [1130, 420]
const FIRST_CODE_CELL = [826, 420]

export async function clickAt(windowId, [x, y]) {
  // A tooltip of the last spot may lie over this one (under Xvfb a black window): it goes once the
  // pointer has left, so the click waits for that instead of landing on it.
  await run('xdotool', ['mousemove', '--window', String(windowId), String(x), String(y)])
  await sleep(250)
  await run('xdotool', ['click', '1'])
  await sleep(300)
}
export const type = (text) => run('xdotool', ['type', '--delay', '120', text])

// Clicks and keys from outside race the page on a loaded machine: press again until the request shows.
export async function pressUntilSent(press, method, path, matches = () => true) {
  for (let attempt = 0; attempt < 3; attempt++) {
    await press()
    try {
      return await waitFor(`${method} ${path}`, async () => {
        const found = (await requests()).filter((r) => r.method === method && (!path || r.url.split('?')[0] === path) && matches(r))
        return found[found.length - 1]
      }, 6000)
    } catch {}
  }
  throw new Error(`the page never sent ${method} ${path}`)
}

/** Signs the demo user in on the app's sign-in page; settles with the main window once the home page loads records. */
export async function signInByMail(app) {
  const main = await waitFor('the main window', () => windowNamed(app.child.pid, '溪笺Velquora').then((w) => w?.mapped && w))
  await sleep(3000)  // the sign-in view loads on demand
  const sent = await pressUntilSent(async () => {
    await clickAt(main.id, EMAIL_FIELD)
    await sleep(400)  // keys typed before the field has the focus are lost, and the code goes to another address
    await run('xdotool', ['key', 'ctrl+a'])
    await type(EMAIL)
    await clickAt(main.id, SEND_CODE)
  }, 'POST', '/api/auth/send-login-code')
  if (sent.status !== 200) throw new Error(`sending the code answered ${sent.status}`)
  const code = await waitFor('the mailed code', async () =>
    (await (await fetch(`${SERVICE}/__dev/mail?to=${encodeURIComponent(EMAIL)}`)).json()).data.latest?.code)
    .catch(async (e) => {
      const mails = (await (await fetch(`${SERVICE}/__dev/mail`)).json()).data.mails
      throw new Error(`${e.message}; mail went to ${JSON.stringify(mails.map((m) => m.to))}`)
    })
  // Enter submits the form: a message above the button (a code that arrived short) moves the button.
  const signIn = await pressUntilSent(async () => {
    await clickAt(main.id, FIRST_CODE_CELL)
    await run('xdotool', ['key', 'ctrl+a', 'BackSpace'])
    await type(code)
    await run('xdotool', ['key', 'Return'])
  }, 'POST', '/api/auth/login-with-code')
  if (signIn.status !== 200) throw new Error(`the mailed code answered ${signIn.status}`)
  // Only a signed-in page of the app origin asks for the day's records with the new session.
  await waitFor('the home page loading records', () => answered('GET', '/api/records'), 25000).catch(async (e) => {
    // What the page asked for after signing in tells a page that never left sign-in from one refused.
    const log = await requests()
    const after = log.slice(log.findLastIndex((r) => r.method === 'POST' && r.url === '/api/auth/login-with-code'))
    throw new Error(`${e.message}; since the sign-in: ${after.filter((r) => r.method !== 'OPTIONS').map((r) => `${r.method} ${r.url.split('?')[0]} ${r.status}`).join(', ')}`)
  })
  return main
}

/** A session token of the demo user, signed in through the service's API. */
export async function demoToken() {
  const captcha = (await (await fetch(`${SERVICE}/api/captcha/generate`)).json()).data
  const [, a, op, b] = captcha.captchaSvg.match(/(\d+)\s*([+\-×])\s*(\d+)\s*=/)
  const answer = op === '+' ? Number(a) + Number(b) : op === '-' ? Number(a) - Number(b) : Number(a) * Number(b)
  const login = await fetch(`${SERVICE}/api/auth/login`, {
    method: 'POST', headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ email: EMAIL, password: 'velquora-demo', captchaId: captcha.captchaId, captchaAnswer: String(answer) }),
  })
  return (await login.json()).data.token
}
