// Runs the isolation script in a fake page and checks which addresses it blocks.
// Usage: node isolated_preview_check.mjs <isolated_preview.js>
import assert from 'node:assert/strict'
import { readFileSync } from 'node:fs'
import vm from 'node:vm'

const script = readFileSync(process.argv[2], 'utf8')
const message = 'Isolated preview: network disabled'

function fakePage(href) {
  const fetched = []
  const opened = []
  class FakeXhr {}
  FakeXhr.prototype.open = function (...args) { opened.push(args); this.opened = true }
  const page = {
    URL, Request, Promise, Error, String,
    location: { href },
    navigator: { sendBeacon: () => true },
    XMLHttpRequest: FakeXhr,
    fetch(input, init) { fetched.push([input, init]); return Promise.resolve('sent') },
  }
  page.window = page
  const context = vm.createContext(page)
  const before = new Set(Object.keys(page))
  vm.runInContext(script, context)
  const leaked = Object.keys(page).filter((name) => !before.has(name))
  assert.deepEqual(leaked, [], 'the script leaves no names behind')
  return { page, fetched, opened }
}

const cases = [
  // [page address, address, blocked]
  ['velquora://localhost/', 'https://www.velquora.com/api/records', true],
  ['velquora://localhost/', 'http://example.com:8080/x', true],
  ['velquora://localhost/', 'http://127.0.0.1:3000/api', true],
  ['velquora://localhost/', '//cdn.example.com/lib.js', false],  // resolves to velquora://cdn.example.com
  ['velquora://localhost/app', '/api/records', false],
  ['velquora://localhost/app', 'assets/x.json', false],
  ['velquora://localhost/', 'data:text/plain,hi', false],
  ['velquora://localhost/', 'blob:velquora://localhost/1', false],
  // No loopback exemption: the shell has no http host of its own.
  ['velquora://localhost/', 'http://localhost/x', true],
  ['velquora://localhost/', 'https://LOCALHOST:8443/x', true],
  ['velquora://localhost/', 'http://127.0.0.1:47861/load', true],
  ['velquora://localhost/', 'http://[::1]:3000/api', true],
  ['http://localhost:1420/', '/api/records', true],  // the development server is open in development builds only
  ['http://localhost:1420/', '//www.velquora.com/api', true],  // protocol-relative on an http page
  ['http://localhost:1420/', 'https://localhost.evil.example/', true],
]

for (const [href, address, blocked] of cases) {
  const label = `${address} on ${href}`

  const { page, fetched, opened } = fakePage(href)
  const init = { method: 'POST' }
  const result = page.fetch(address, init)
  if (blocked) {
    await assert.rejects(result, (e) => e instanceof Error && e.message === message, label)
    assert.equal(fetched.length, 0, label)
  } else {
    assert.equal(await result, 'sent', label)
    assert.deepEqual(fetched, [[address, init]], `${label}: arguments passed unchanged`)
  }

  const xhr = new page.XMLHttpRequest()
  if (blocked) {
    assert.throws(() => xhr.open('GET', address, true), { message }, label)
    assert.equal(opened.length, 0, label)
  } else {
    xhr.open('GET', address, true, 'user')
    assert.ok(xhr.opened, label)
    assert.deepEqual(opened, [['GET', address, true, 'user']], `${label}: arguments passed unchanged`)
  }

  assert.equal(page.navigator.sendBeacon(address, 'data'), false, label)
}

{
  // Request objects and URL objects are read by their address.
  const { page, fetched } = fakePage('velquora://localhost/')
  await assert.rejects(page.fetch(new Request('https://example.com/a')), { message })
  await assert.rejects(page.fetch(new URL('https://example.com/b')), { message })
  const request = new Request('velquora://localhost/c')
  assert.equal(await page.fetch(request), 'sent')
  assert.equal(fetched[0][0], request)
}

{
  // The wrappers declare the same leading arguments as the APIs they replace.
  const { page } = fakePage('velquora://localhost/')
  assert.equal(page.fetch.length, 2)
  assert.equal(page.XMLHttpRequest.prototype.open.length, 2)
}

console.log(`isolation script: ${cases.length} addresses checked`)
