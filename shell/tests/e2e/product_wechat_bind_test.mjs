// Binding WeChat sign-in from the settings page of the real app: the main window goes to the development
// service's fake authorisation page, whose answer returns to the product web site; the shell catches that
// return and reopens it under the app, where the settings page confirms the binding with the service.
import assert from 'node:assert/strict'
import { test } from 'node:test'

import { launch, productShell, sleep, waitFor } from './harness.mjs'
import { SERVICE, clickAt, demoToken, pressUntilSent, requests, run, signInByMail, startDevService } from './product_session.mjs'

// Spots in the 1280x800 main window (the menubar included).
const ACCOUNT_MENU = [40, 781]
const SETTINGS_ITEM = [130, 528]
const SETTINGS_CONTENT = [700, 600]
const BIND_BUTTON = [1175, 578]  // after five wheel turns down
const BIND_OK_LINK = [200, 170]  // the fake page's first answer

async function bindingOf(token) {
  const answer = await fetch(`${SERVICE}/api/auth/wechat/binding-info`, { headers: { Authorization: `Bearer ${token}` } })
  return (await answer.json()).data
}

test('binding WeChat sign-in in the app comes back into the app and is confirmed', { timeout: 110000 }, async (t) => {
  const service = startDevService()
  t.after(() => service.stop())
  await service.ready()
  const app = launch(productShell)
  t.after(() => app.stop())
  const main = await signInByMail(app)
  assert.equal((await bindingOf(await demoToken())).isBound, false)

  await pressUntilSent(async () => {
    await clickAt(main.id, ACCOUNT_MENU)
    await clickAt(main.id, SETTINGS_ITEM)
  }, 'GET', '/api/auth/wechat/binding-info')
  await sleep(1500)
  await run('xdotool', ['mousemove', '--window', String(main.id), ...SETTINGS_CONTENT.map(String)])
  await run('xdotool', ['click', '--repeat', '5', '--delay', '150', '5'])
  await sleep(2000)  // wheel scrolling is animated, and slower on a loaded machine
  await pressUntilSent(() => clickAt(main.id, BIND_BUTTON), 'GET', '/api/auth/wechat/login-url',
    (r) => r.url.includes('scene=bind_'))

  // The fake page has loaded in the main window; its answer ends with the settings page reading the binding again.
  const before = (await requests()).filter((r) => r.url.startsWith('/api/auth/wechat/binding-info')).length
  await sleep(2000)
  await clickAt(main.id, BIND_OK_LINK)
  await waitFor('the settings page reading the binding again', async () =>
    (await requests()).filter((r) => r.url.startsWith('/api/auth/wechat/binding-info')).length > before, 20000)
  assert.equal((await bindingOf(await demoToken())).isBound, true)
})
