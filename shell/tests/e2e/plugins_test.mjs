import assert from 'node:assert/strict'
import { after, before, test } from 'node:test'

import { installFakeOpener, launch, sleep, startHarness, testShell, waitFor, windowNamed } from './harness.mjs'

const WIDGET_PAGE = '/desktop-widget.html'

let harness, app, opener
before(async () => {
  harness = await startHarness()
  app = launch(testShell)
  opener = installFakeOpener(app.home)
  await harness.waitForLoad('/')
})
after(() => Promise.all([app.stop(), harness.close()]))

const invoke = (cmd, args, page = '/') => harness.invoke(page, cmd, args)

test('the page API object carries the shell groups and the three plug-in namespaces, read-only', async () => {
  const { value } = await harness.run('/', `
    const api = window.__VELQUORA__
    const described = (key) => { const d = Object.getOwnPropertyDescriptor(api, key); return [d.writable, d.configurable] }
    const before = api.dialog
    try { api.dialog = null } catch {}
    return {
      keys: Object.keys(api),
      plugins: ['dialog', 'http', 'opener'].map(described),
      kept: api.dialog === before,
      global: Object.getOwnPropertyDescriptor(window, '__VELQUORA__').writable,
    }`)
  for (const key of ['core', 'app', 'window', 'event', 'path', 'dialog', 'http', 'opener']) {
    assert.ok(value.keys.includes(key), key)
  }
  assert.deepEqual(value.plugins, Array(3).fill([false, false]))
  assert.equal(value.kept, true)
  assert.equal(value.global, false)
})

test('a command outside the capability is refused; a granted one without a Linux meaning says so', async () => {
  const cases = [
    ['plugin:fs|read_file', { path: '/etc/passwd' }, 'command plugin:fs|read_file not allowed on window main'],
    ['plugin:opener|open_path', { path: '/etc' }, 'command plugin:opener|open_path not allowed on window main'],
    ['plugin:window|create', { label: 'x' }, 'command plugin:window|create not allowed on window main'],
    ['plugin:tray|new', {}, 'not supported on this platform'],
    ['plugin:menu|set_as_windows_menu_for_nsapp', {}, 'not supported on this platform'],
    ['plugin:event|listen', { event: 'x' }, 'not supported on this platform'],
  ]
  for (const [cmd, args, error] of cases) assert.deepEqual(await invoke(cmd, args), { error, type: 'string' }, cmd)
  // The page API's wrappers go through the same check.
  const viaApi = await harness.run('/', `return await window.__VELQUORA__.opener.openPath('/etc')`)
  assert.equal(viaApi.error.text, 'command plugin:opener|open_path not allowed on window main')
})

test('app and window commands answer about the calling window', async () => {
  assert.deepEqual(await invoke('plugin:app|name'), { value: 'Velquora' })
  assert.deepEqual(await invoke('plugin:app|identifier'), { value: 'com.brevana.desktop' })
  assert.match((await invoke('plugin:app|version')).value, /^\d+\.\d+\.\d+$/)
  assert.deepEqual(await invoke('plugin:window|title'), { value: '溪笺Velquora' })
  assert.deepEqual(await invoke('plugin:window|is_visible'), { value: true })
  assert.deepEqual(await invoke('plugin:window|is_decorated'), { value: true })
  assert.deepEqual(await invoke('plugin:window|set_title', { value: 7 }), {
    error: 'invalid args `value` for command `set_title`: expected a string', type: 'string' })
  assert.deepEqual(await invoke('plugin:webview|internal_toggle_devtools'), {
    error: 'developer tools are off in this build', type: 'string' })
})

test('open_url opens web and mail addresses with the system and refuses everything else', async () => {
  for (const url of ['file:///etc/passwd', 'javascript:alert(1)', 'data:text/html,x', 'velquora://localhost/']) {
    assert.deepEqual(await invoke('plugin:opener|open_url', { url }),
      { error: `url not allowed on the configured scope: ${url}`, type: 'string' }, url)
  }
  assert.deepEqual(await invoke('plugin:opener|open_url', { url: 'https://example.com/a?b=1' }), { value: null })
  assert.deepEqual(await invoke('plugin:opener|open_url', { url: 'mailto:someone@example.com' }), { value: null })
  await waitFor('the system to open both', () => opener.opened().length === 2)
  assert.deepEqual(opener.opened(), ['https://example.com/a?b=1', 'mailto:someone@example.com'])
})

test('the click listener opens _blank and Ctrl-clicked web links, but not plain or already handled clicks', async () => {
  const before = opener.opened().length
  await harness.run('/', `
    const link = (href, target) => Object.assign(document.body.appendChild(document.createElement('a')), { href, target })
    // Stands in for the page's own handling; also keeps the page from navigating away.
    window.addEventListener('click', (e) => e.preventDefault())
    link('https://example.com/blank', '_blank').click()
    link('https://example.com/plain', '').click()
    link('tel:+8610', '_blank').click()
    link('https://example.com/ctrl', '').dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, ctrlKey: true }))
    link('https://example.com/middle', '_blank').dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, button: 1 }))
    const handled = link('https://example.com/handled', '_blank')
    handled.addEventListener('click', (e) => e.preventDefault())
    handled.click()
    return null`)
  await waitFor('three links to open', () => opener.opened().length === before + 3)
  await sleep(500)
  assert.deepEqual(opener.opened().slice(before).sort(),
    ['https://example.com/blank', 'https://example.com/ctrl', 'tel:+8610'])
})

test('http fetch reaches only the product origin, and a request belongs to the window that made it', async () => {
  const fetched = (url) => harness.run('/', `return await window.__VELQUORA__.http.fetch(${JSON.stringify(url)})`)
  for (const url of ['https://example.com/x', 'https://www.velquora.com.evil.test/', 'http://www.velquora.com/']) {
    assert.equal((await fetched(url)).error.text, `url not allowed on the configured scope: ${url}`)
  }
  // In scope: it is sent, and fails only for want of a network here.
  const inScope = await fetched('https://www.velquora.com/download/releases.json')
  assert.equal(inScope.ok, false)
  assert.doesNotMatch(inScope.error.text, /scope/)

  const rid = (await invoke('plugin:http|fetch', { url: 'https://www.velquora.com/download/releases.json' })).value
  assert.equal(typeof rid, 'number')
  await invoke('toggle_widget')
  await harness.waitForLoad(WIDGET_PAGE)
  assert.deepEqual(await invoke('plugin:http|fetch_send', { rid }, WIDGET_PAGE), { error: 'unknown request id', type: 'string' })
  assert.deepEqual(await invoke('plugin:http|fetch_cancel', { rid }), { value: null })
  assert.deepEqual(await invoke('plugin:http|fetch_send', { rid }), { error: 'unknown request id', type: 'string' })
})

test('a window holds at most 64 open requests, and a reload of its page empties them', async () => {
  const reload = async () => {
    const loads = harness.loadsOf('/').length
    await harness.run('/', 'setTimeout(() => location.reload(), 0); return null')
    await harness.waitForLoad('/', loads + 1)
  }
  // Requests made and never sent: each stays open in the shell until read, cancelled or purged.
  const open = (count) => harness.run('/', `
    const invoke = window.__VELQUORA_INTERNALS__.invoke
    const url = 'https://www.velquora.com/download/releases.json'
    let opened = 0, refusal = null
    for (let done = 0; done < ${count}; done += 1000) {
      const batch = Array.from({ length: Math.min(1000, ${count} - done) }, () => invoke('plugin:http|fetch', { url }))
      for (const r of await Promise.allSettled(batch)) r.status === 'fulfilled' ? opened++ : (refusal = r.reason)
    }
    return { opened, refusal }`, 120000)
  await reload()
  assert.deepEqual((await open(100000)).value, {
    opened: 64, refusal: 'too many open requests in this window (at most 64); read or cancel the earlier ones first' })
  await reload()
  assert.equal((await open(65)).value.opened, 64)
})

test('a plug-in call from a page off the app origin is refused', async () => {
  harness.servePage('/remote.html', `<!doctype html><script>
    window.__VELQUORA_INTERNALS__.invoke('plugin:window|hide').then(
      (value) => fetch('/load', { method: 'POST', body: JSON.stringify({ page: 'remote', value }) }),
      (error) => fetch('/load', { method: 'POST', body: JSON.stringify({ page: 'remote', error }) }))
  </script>`)
  harness.run('/', `location.href = '${harness.origin}/remote.html'`).catch(() => {})
  assert.deepEqual(await harness.waitForLoad('remote'), { page: 'remote', error: 'this page may not call the shell' })
  assert.ok((await windowNamed(app.child.pid, '溪笺Velquora')).mapped, 'the main window was not hidden')
})
