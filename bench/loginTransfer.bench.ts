// Scripts and styles a first load of the sign-in route transfers, brotli-compressed, against the 150 KB budget.
// Run: npx tsx bench/loginTransfer.bench.ts   (BENCH_DIST: use an already built front end instead of building one)
import { type ChildProcess, execFileSync, spawn } from 'node:child_process'
import { readFileSync } from 'node:fs'
import { join } from 'node:path'
import { fileURLToPath } from 'node:url'
import { brotliCompressSync, constants } from 'node:zlib'
import { chromium } from 'playwright-core'
import { folderSize } from './folderSize'

const root = fileURLToPath(new URL('..', import.meta.url))
const DIST = process.env.BENCH_DIST || '/tmp/bench-dist'
const PORT = 4180
const ORIGIN = `http://localhost:${PORT}`
const BUDGET_BYTES = 150_000

function npx(args: string[]): ChildProcess {
  return spawn('npx', args, { cwd: root, stdio: ['ignore', 'ignore', 'inherit'], detached: true })
}

/** Waits until the preview serves this build's entry page, so that a leftover server on the port is not measured. */
async function untilServed(url: string, server: ChildProcess): Promise<void> {
  const entry = readFileSync(join(DIST, 'index.html'), 'utf8')
  const deadline = Date.now() + 30_000
  for (;;) {
    if (server.exitCode !== null) throw new Error(`vite preview exited with ${server.exitCode}`)
    try {
      const response = await fetch(url)
      if (response.ok && (await response.text()) === entry) return
    } catch {
      // not serving yet
    }
    if (Date.now() > deadline) throw new Error(`${url} was not served`)
    await new Promise((resolve) => setTimeout(resolve, 200))
  }
}

const brotliBytes = (body: Buffer) =>
  brotliCompressSync(body, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: 11,
      [constants.BROTLI_PARAM_MODE]: constants.BROTLI_MODE_TEXT,
      [constants.BROTLI_PARAM_SIZE_HINT]: body.length,
    },
  }).length

if (!process.env.BENCH_DIST) {
  const build = ['vite', 'build', '--mode', 'production', '--outDir', DIST, '--emptyOutDir', '--logLevel', 'warn']
  execFileSync('npx', build, { cwd: root, stdio: 'inherit' })
}

// Other previews of this project (the end-to-end tests') may be running; this one has its own folder and port.
const preview = npx(['vite', 'preview', '--outDir', DIST, '--port', String(PORT), '--strictPort', '--bypass-lock'])
const chromiumPath = process.env.CHROMIUM_PATH || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim()
const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--disable-gpu', '--no-first-run'] })
try {
  await untilServed(`${ORIGIN}/`, preview)
  const context = await browser.newContext()
  // The product service is out of reach here; only the preview's own files count anyway.
  await context.route('**/*', (route) =>
    route.request().url().startsWith(`${ORIGIN}/`) ? route.continue() : route.abort())
  const page = await context.newPage()
  // Bodies are only kept during the load: compressing at quality 11 in the handler would stall the
  // browser connection, and network idle could be declared before the route's view is fetched.
  const pending: Promise<{ url: string; body: Buffer }>[] = []
  page.on('response', (response) => {
    const type = response.request().resourceType()
    if (type !== 'script' && type !== 'stylesheet') return
    pending.push(response.body().then((body) => ({ url: response.url(), body })))
  })
  await page.goto(`${ORIGIN}/login`, { waitUntil: 'networkidle' })
  // On a busy machine the route's view may still be on its way when the network first goes quiet.
  for (let seen = -1; seen !== pending.length; ) {
    seen = pending.length
    await page.waitForTimeout(1000)
  }
  const files = (await Promise.all(pending))
    .map(({ url, body }) => ({ url, raw: body.length, brotli: brotliBytes(body) }))
    .sort((a, b) => b.brotli - a.brotli)

  const kb = (n: number) => `${(n / 1000).toFixed(1)} KB`
  console.log(`first load of /login (${page.url()}): ${files.length} scripts and styles`)
  for (const f of files) {
    console.log(`  ${kb(f.brotli).padStart(9)} brotli  ${kb(f.raw).padStart(9)} raw  ${f.url.slice(ORIGIN.length)}`)
  }
  const sum = (list: typeof files, key: 'raw' | 'brotli') => list.reduce((n, f) => n + f[key], 0)
  const scripts = files.filter((f) => /\.m?js(\?|$)/.test(f.url))
  const total = sum(files, 'brotli')
  console.log(`JS + CSS: ${kb(total)} brotli (quality 11; JS ${kb(sum(scripts, 'brotli'))}, ` +
    `CSS ${kb(total - sum(scripts, 'brotli'))}), ${kb(sum(files, 'raw'))} raw`)
  console.log(`ratio to the 150 KB budget: ${(total / BUDGET_BYTES).toFixed(2)}x (target <= 1.00x)`)
  const dist = folderSize(DIST)
  console.log(`whole dist: ${dist.files} files, ${(dist.bytes / 1048576).toFixed(2)} MiB`)
} finally {
  await browser.close()
  if (preview.exitCode === null) process.kill(-preview.pid!, 'SIGTERM')
}
