// The real widget (from the test kit) in the widget window against the development service: a sign-in in
// the main window shows the day's records, a sign-out there turns the widget to its signed-out view. The
// download centre's catalogue comes from the same service through the HTTP plug-in.
import assert from 'node:assert/strict'
import { test } from 'node:test'

import { SERVICE, startDevService } from './devservice.mjs'
import { launch, startHarness, testShell, waitFor } from './harness.mjs'

const WIDGET_PAGE = '/desktop-widget.html'

async function demoSession() {
  const captcha = (await (await fetch(`${SERVICE}/api/captcha/generate`)).json()).data
  const login = await fetch(`${SERVICE}/api/auth/login`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ email: 'demo@velquora.test', password: 'velquora-demo', captchaId: captcha.captchaId, captchaAnswer: '7' }),
  })
  return (await login.json()).data
}

async function widgetText(harness, load) {
  await harness.waitForLoad(WIDGET_PAGE, load)
  const mount = `const kit = await import('/desktop-kit.js'); await kit.mountWidget(); return null`
  await harness.run(WIDGET_PAGE, mount, 20000)
  return () => harness.run(WIDGET_PAGE, 'return document.body.innerText').then((a) => a.value ?? '', () => '')
}

test('the widget follows a sign-in and a sign-out in the main window', { timeout: 55000 }, async (t) => {
  const service = startDevService({ VELQUORA_DEV_CAPTCHA: 'fixed' })
  t.after(() => service.stop())
  await service.ready()
  const { token, user } = await demoSession()
  const now = Date.now()
  const made = await fetch(`${SERVICE}/api/records`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', Authorization: `Bearer ${token}` },
    body: JSON.stringify({ startTime: new Date(now - 120_000).toISOString(), endTime: new Date(now - 60_000).toISOString(), content: '写测试 #工作/测试' }),
  })
  assert.equal(made.status, 201)

  const harness = await startHarness()
  t.after(() => harness.close())
  const app = launch(testShell)
  t.after(() => app.stop())
  await harness.waitForLoad('/')
  assert.deepEqual((await harness.invoke('/', 'toggle_widget')), { value: null })

  let text = await widgetText(harness, 1)
  await waitFor('the signed-out widget', async () => (await text()).includes('请先在主窗口登录'))

  await harness.run('/', `const kit = await import('/desktop-kit.js'); await kit.signIn(${JSON.stringify(token)}, ${JSON.stringify(user)}); return null`)
  text = await widgetText(harness, 2)
  await waitFor('today\'s record in the widget', async () => /1\s*条记录/.test(await text()))

  await harness.run('/', `const kit = await import('/desktop-kit.js'); await kit.signOut(); return null`)
  text = await widgetText(harness, 3)
  await waitFor('the widget signed out again', async () => (await text()).includes('请先在主窗口登录'))

  // A development build may read the service's /download/ through the HTTP plug-in, and nothing else of it.
  const catalog = await harness.run('/', `const kit = await import('/desktop-kit.js'); return await kit.readDownloadCatalog()`)
  assert.deepEqual(catalog.value, ['macos', 'windows', 'android'])
  const api = await harness.invoke('/', 'plugin:http|fetch', { url: `${SERVICE}/api/auth/me` })
  assert.equal(api.type, 'string')
})
