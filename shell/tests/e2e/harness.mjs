// Shared pieces of the shell's end-to-end tests: the loopback server the fixture pages report to, launching
// the binary with a fresh home, and reading its windows from outside with xdotool, xprop and xwininfo.
// Run each test under `xvfb-run` and `dbus-run-session` (see shell/CMakeLists.txt).
import { execFile, spawn } from 'node:child_process'
import { chmodSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs'
import http from 'node:http'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { promisify } from 'node:util'

const run = promisify(execFile)
export const [testShell, productShell] = process.argv.slice(2)
const port = Number(process.env.VELQUORA_E2E_PORT ?? 47861)

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms))

// Generous: a cold WebKit start beside a full parallel test run can take several seconds.
export async function waitFor(what, probe, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs
  for (;;) {
    const value = await probe()
    if (value) return value
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`)
    await sleep(100)
  }
}

// Pages load /agent.js, which reports each load and long-polls /task for snippets to run.
export async function startHarness() {
  const loads = []
  const queues = new Map()  // page path -> pending tasks
  const waiters = new Map()  // task id -> resolve
  const extraPages = new Map()
  let nextId = 0

  const server = http.createServer(async (req, res) => {
    const url = new URL(req.url, `http://127.0.0.1:${port}`)
    res.setHeader('Access-Control-Allow-Origin', '*')
    res.setHeader('Cache-Control', 'no-store')
    let body = ''
    for await (const chunk of req) body += chunk
    if (url.pathname === '/load') {
      loads.push(JSON.parse(body))
      return res.end('{}')
    }
    if (url.pathname === '/result') {
      const result = JSON.parse(body)
      waiters.get(result.id)?.(result)
      waiters.delete(result.id)
      return res.end('{}')
    }
    if (url.pathname === '/task') {
      const queue = queues.get(url.searchParams.get('page')) ?? []
      const end = Date.now() + 1000
      while (queue.length === 0 && Date.now() < end && !res.destroyed) await sleep(50)
      res.setHeader('Content-Type', 'application/json')
      return res.end(JSON.stringify(queue.shift() ?? {}))
    }
    if (extraPages.has(url.pathname)) {
      const page = extraPages.get(url.pathname)
      if (page.redirect) {
        res.writeHead(302, { Location: page.redirect })
        return res.end()
      }
      res.setHeader('Content-Type', 'text/html; charset=utf-8')
      return res.end(page)
    }
    res.statusCode = 404
    res.end()
  })
  // A harness of the previous test may still be letting go of the port.
  await waitFor(`the port ${port}`, () =>
    new Promise((resolve) => {
      server.once('error', () => resolve(false))
      server.listen(port, '127.0.0.1', () => resolve(true))
    }), 5000)

  return {
    origin: `http://127.0.0.1:${port}`,
    loads,
    loadsOf: (page) => loads.filter((l) => l.page === page),
    waitForLoad: (page, count = 1) =>
      waitFor(`load ${count} of ${page}`, () => loads.filter((l) => l.page === page)[count - 1], 15000),
    servePage: (path, html) => extraPages.set(path, html),
    // A page served by the harness that answers with a redirect to `location`.
    serveRedirect: (path, location) => extraPages.set(path, { redirect: location }),
    // Runs `code` as the body of an async function in the page and settles with {ok, value} or {ok, error}.
    run(page, code, timeoutMs = 10000) {
      const id = ++nextId
      if (!queues.has(page)) queues.set(page, [])
      queues.get(page).push({ id, code })
      return new Promise((resolve, reject) => {
        waiters.set(id, resolve)
        setTimeout(() => reject(new Error(`no answer from ${page} to: ${code}`)), timeoutMs).unref()
      })
    },
    // Calls a shell command from `page` and settles like the page sees it: {value} or {error, type}.
    async invoke(page, cmd, args) {
      const call = args === undefined ? JSON.stringify(cmd) : `${JSON.stringify(cmd)}, ${JSON.stringify(args)}`
      const answer = await this.run(page, `return await window.__VELQUORA_INTERNALS__.invoke(${call})`, 20000)
      return answer.ok ? { value: answer.value } : { error: answer.error.text, type: answer.error.type }
    },
    close() {
      server.closeAllConnections()
      return new Promise((resolve) => server.close(resolve))
    },
  }
}

// Starts the binary with its own home and XDG folders; `exit` settles with {code, signal}.
export function launch(binary, { env = {}, home } = {}) {
  const dir = home ?? mkdtempSync(join(tmpdir(), 'velquora-e2e-'))
  const child = spawn(binary, ['--ignored-argument'], {
    env: {
      ...process.env,
      HOME: dir,
      XDG_DATA_HOME: join(dir, 'data'),
      XDG_CACHE_HOME: join(dir, 'cache'),
      XDG_CONFIG_HOME: join(dir, 'config'),
      NO_AT_BRIDGE: '1',
      ...env,
    },
    stdio: ['ignore', 'pipe', 'pipe'],
  })
  let stderr = ''
  child.stderr.on('data', (d) => (stderr += d))
  child.stdout.resume()
  const exit = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal })))
  return {
    child,
    home: dir,
    exit,
    stderr: () => stderr,
    async stop() {
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM')
      await exit
      // WebKit's helper processes outlive the app for a moment and may still be writing their caches;
      // a folder left behind in the temp dir is no failure of the test.
      if (!home) {
        try {
          rmSync(dir, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 })
        } catch {}
      }
    },
  }
}

// Makes a stand-in the system's default program for web, mail and telephone addresses in `home`: it writes
// each address it is asked to open as a line of the returned log file.
export function installFakeOpener(home) {
  const log = join(home, 'opened.log')
  const script = join(home, 'fake-opener.sh')
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${log}'\n`)
  chmodSync(script, 0o755)
  const schemes = ['http', 'https', 'mailto', 'tel'].map((s) => `x-scheme-handler/${s}`)
  mkdirSync(join(home, 'data', 'applications'), { recursive: true })
  writeFileSync(join(home, 'data', 'applications', 'velquora-fake-opener.desktop'),
    `[Desktop Entry]\nType=Application\nName=Fake opener\nExec=${script} %u\nMimeType=${schemes.join(';')};\n`)
  mkdirSync(join(home, 'config'), { recursive: true })
  writeFileSync(join(home, 'config', 'mimeapps.list'),
    `[Default Applications]\n${schemes.map((s) => `${s}=velquora-fake-opener.desktop`).join('\n')}\n`)
  return { opened: () => (existsSync(log) ? readFileSync(log, 'utf8').split('\n').filter(Boolean) : []) }
}

async function tool(name, args) {
  try {
    return (await run(name, args)).stdout
  } catch (e) {
    return e.stdout ?? ''
  }
}

// The toplevel windows of a process that carry a title.
export async function windowsOf(pid) {
  const ids = (await tool('xdotool', ['search', '--pid', String(pid)])).split('\n').filter(Boolean)
  const windows = []
  for (const id of ids) {
    const props = await tool('xprop', ['-id', id, '_NET_WM_NAME', 'WM_NORMAL_HINTS', '_MOTIF_WM_HINTS', '_NET_WM_STATE'])
    const name = /_NET_WM_NAME\(UTF8_STRING\) = "(.*)"/.exec(props)?.[1]
    if (name === undefined) continue
    const info = await tool('xwininfo', ['-id', id])
    const min = /minimum size: (\d+) by (\d+)/.exec(props)
    const motif = /_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (.*)/.exec(props)?.[1]
    windows.push({
      id,
      name,
      mapped: /Map State: IsViewable/.test(info),
      x: Number(/Absolute upper-left X: +(-?\d+)/.exec(info)?.[1]),
      y: Number(/Absolute upper-left Y: +(-?\d+)/.exec(info)?.[1]),
      width: Number(/Width: (\d+)/.exec(info)?.[1]),
      height: Number(/Height: (\d+)/.exec(info)?.[1]),
      minSize: min ? [Number(min[1]), Number(min[2])] : null,
      // flags, functions, decorations, ...: decorations 0 means no frame at all.
      motifDecorations: motif ? Number(motif.split(',').map((s) => s.trim())[2]) : null,
      above: /_NET_WM_STATE_ABOVE/.test(props),
    })
  }
  return windows
}

export async function windowNamed(pid, name) {
  return (await windowsOf(pid)).find((w) => w.name === name)
}

// The first mapped window of the process that is not in `known` (a set of ids), e.g. a dialog.
export function waitForNewWindow(pid, known, what = 'a new window') {
  return waitFor(what, async () => (await windowsOf(pid)).find((w) => w.mapped && !known.has(w.id)))
}

export async function windowIds(pid) {
  return new Set((await windowsOf(pid)).map((w) => w.id))
}

// The sizes of the icons a window carries (_NET_WM_ICON), e.g. ['32x32'].
export async function iconSizes(windowId) {
  const out = await tool('xprop', ['-id', windowId, '-notype', '32c', '_NET_WM_ICON'])
  const values = (/= (.*)/.exec(out)?.[1] ?? '').split(',').map((v) => Number(v.trim())).filter((v) => !Number.isNaN(v))
  const sizes = []
  for (let i = 0; i + 1 < values.length; i += 2 + values[i] * values[i + 1]) sizes.push(`${values[i]}x${values[i + 1]}`)
  return sizes
}

// Gives `windowId` the keyboard focus, then types `keys` (xdotool syntax, e.g. "ctrl+shift+w").
export async function pressKeys(windowId, ...keys) {
  await tool('xdotool', ['windowfocus', '--sync', windowId])
  await tool('xdotool', ['key', '--clearmodifiers', '--delay', '150', ...keys])
}

// Presses the primary button at (x, y) inside `window`, moves the pointer by (dx, dy) and releases it.
export async function dragBy(window, x, y, dx, dy) {
  const [startX, startY] = [window.x + x, window.y + y]
  await tool('xdotool', ['mousemove', '--sync', String(startX), String(startY)])
  await tool('xdotool', ['mousedown', '1'])
  await sleep(300)
  for (let step = 1; step <= 10; step++) {
    await tool('xdotool', ['mousemove', String(startX + (dx * step) / 10), String(startY + (dy * step) / 10)])
    await sleep(30)
  }
  await sleep(200)
  await tool('xdotool', ['mouseup', '1'])
}

// Sets a window's outer size from outside, as a user dragging its border would.
export async function resizeWindow(windowId, width, height) {
  await tool('xdotool', ['windowsize', '--sync', windowId, String(width), String(height)])
}

export async function focusedWindow() {
  return (await tool('xdotool', ['getwindowfocus'])).trim()
}

// What a window manager sends when the user closes a window.
export async function closeWindow(windowId) {
  await run(process.env.VELQUORA_WM_DELETE_WINDOW, [windowId])
}

// Settles with {code, signal} when the process ends within `ms`, else with 'running'.
export function exitWithin(app, ms) {
  return Promise.race([app.exit, new Promise((resolve) => setTimeout(resolve, ms, 'running').unref())])
}
