// Main-thread busy time of the landing page's self-playing demos, in Chromium at 4x CPU slowdown,
// against the wall time they play. Sections are scrolled into view one after another, so each demo starts.
// Run: npx tsx bench/landingDemos.bench.ts [--trace /tmp/landing-trace.json]
//      (BENCH_DIST: use an already built front end instead of building one)
import { execFileSync } from 'node:child_process'
import { fileURLToPath } from 'node:url'
import { chromium } from 'playwright-core'
import { startPreview, untilServed } from './firstLoadTransfer'

const root = fileURLToPath(new URL('..', import.meta.url))
const DIST = process.env.BENCH_DIST || '/tmp/bench-dist'
const PORT = 4182
const ORIGIN = `http://localhost:${PORT}`
const PLAY_MS = 20_000
const SLOWDOWN = 4
const SECTIONS = ['see', 'week', 'imprint', 'ai', 'any', 'yearsec', 'aisec']
const traceAt = process.argv.indexOf('--trace')
const tracePath = traceAt > 0 ? process.argv[traceAt + 1] : undefined
// --still: the same run with reduced motion, where every demo shows its final state: what the page costs without them.
const still = process.argv.includes('--still')

if (!process.env.BENCH_DIST) {
  const build = ['vite', 'build', '--mode', 'production', '--outDir', DIST, '--emptyOutDir', '--logLevel', 'warn']
  execFileSync('npx', build, { cwd: root, stdio: 'inherit' })
}

const preview = startPreview(root, DIST, PORT)
const chromiumPath = process.env.CHROMIUM_PATH || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim()
const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--disable-gpu', '--no-first-run'] })
try {
  await untilServed(`${ORIGIN}/`, DIST, preview)
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } })
  await context.route('**/*', (route) => (route.request().url().startsWith(`${ORIGIN}/`) ? route.continue() : route.abort()))
  const page = await context.newPage()
  if (still) await page.emulateMedia({ reducedMotion: 'reduce' })
  const cdp = await context.newCDPSession(page)
  await cdp.send('Performance.enable')
  await page.goto(`${ORIGIN}/`, { waitUntil: 'networkidle' })
  await page.getByTestId('day-demo').waitFor()
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: SLOWDOWN })
  if (tracePath) await browser.startTracing(page, { path: tracePath, screenshots: false })

  const busy = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics')
    return metrics.find((m) => m.name === 'TaskDuration')!.value
  }
  const busyBefore = await busy()
  const started = performance.now()
  const step = PLAY_MS / SECTIONS.length
  for (const id of SECTIONS) {
    await page.evaluate((section) => document.getElementById(section)?.scrollIntoView({ block: 'center' }), id)
    await page.waitForTimeout(step)
  }
  const wall = (performance.now() - started) / 1000
  const busySeconds = (await busy()) - busyBefore
  if (tracePath) await browser.stopTracing()

  console.log(`landing demos: ${wall.toFixed(1)} s of wall time at ${SLOWDOWN}x CPU slowdown, main thread busy ${busySeconds.toFixed(2)} s`)
  console.log(`ratio busy / wall: ${(busySeconds / wall).toFixed(3)} (target <= 0.200)`)
  if (tracePath) console.log(`trace written to ${tracePath} (open in Perfetto or chrome://tracing)`)
} finally {
  await browser.close()
  if (preview.exitCode === null) process.kill(-preview.pid!, 'SIGTERM')
}
