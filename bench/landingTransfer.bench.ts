// Scripts and styles a first load of the landing page transfers, brotli-compressed, against the same build's /login.
// Run: npx tsx bench/landingTransfer.bench.ts   (BENCH_DIST: use an already built front end instead of building one)
import { execFileSync } from 'node:child_process'
import { fileURLToPath } from 'node:url'
import { chromium } from 'playwright-core'
import { firstLoadFiles, kb, scriptsOf, startPreview, sumOf, untilServed, type TransferredFile } from './firstLoadTransfer'

const root = fileURLToPath(new URL('..', import.meta.url))
const DIST = process.env.BENCH_DIST || '/tmp/bench-dist'
const PORT = 4181
const ORIGIN = `http://localhost:${PORT}`

if (!process.env.BENCH_DIST) {
  const build = ['vite', 'build', '--mode', 'production', '--outDir', DIST, '--emptyOutDir', '--logLevel', 'warn']
  execFileSync('npx', build, { cwd: root, stdio: 'inherit' })
}

function report(route: string, files: readonly TransferredFile[]): number {
  const total = sumOf(files, 'brotli')
  const js = sumOf(scriptsOf(files), 'brotli')
  console.log(`${route}: ${files.length} files, JS ${kb(js)} + CSS ${kb(total - js)} = ${kb(total)} brotli`)
  if (process.argv.includes('--verbose')) for (const f of files) console.log(`  ${kb(f.brotli).padStart(9)}  ${f.url.slice(ORIGIN.length)}`)
  return total
}

const preview = startPreview(root, DIST, PORT)
const chromiumPath = process.env.CHROMIUM_PATH || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim()
const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--disable-gpu', '--no-first-run'] })
try {
  await untilServed(`${ORIGIN}/`, DIST, preview)
  const landing = report('/', await firstLoadFiles(browser, ORIGIN, `${ORIGIN}/`))
  const login = report('/login', await firstLoadFiles(browser, ORIGIN, `${ORIGIN}/login`))
  console.log(`ratio / to /login: ${(landing / login).toFixed(2)}x (target <= 1.50x)`)
} finally {
  await browser.close()
  if (preview.exitCode === null) process.kill(-preview.pid!, 'SIGTERM')
}
