// Scripts and styles a first load of the sign-in route transfers, brotli-compressed, against the 150 KB budget.
// Run: npx tsx bench/loginTransfer.bench.ts   (BENCH_DIST: use an already built front end instead of building one)
import { execFileSync } from 'node:child_process'
import { fileURLToPath } from 'node:url'
import { chromium } from 'playwright-core'
import { firstLoadFiles, kb, scriptsOf, startPreview, sumOf, untilServed } from './firstLoadTransfer'
import { folderSize } from './folderSize'

const root = fileURLToPath(new URL('..', import.meta.url))
const DIST = process.env.BENCH_DIST || '/tmp/bench-dist'
const PORT = 4180
const ORIGIN = `http://localhost:${PORT}`
const BUDGET_BYTES = 150_000

if (!process.env.BENCH_DIST) {
  const build = ['vite', 'build', '--mode', 'production', '--outDir', DIST, '--emptyOutDir', '--logLevel', 'warn']
  execFileSync('npx', build, { cwd: root, stdio: 'inherit' })
}

const preview = startPreview(root, DIST, PORT)
const chromiumPath = process.env.CHROMIUM_PATH || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim()
const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--disable-gpu', '--no-first-run'] })
try {
  await untilServed(`${ORIGIN}/`, DIST, preview)
  const files = await firstLoadFiles(browser, ORIGIN, `${ORIGIN}/login`)
  console.log(`first load of /login: ${files.length} scripts and styles`)
  for (const f of files) {
    console.log(`  ${kb(f.brotli).padStart(9)} brotli  ${kb(f.raw).padStart(9)} raw  ${f.url.slice(ORIGIN.length)}`)
  }
  const total = sumOf(files, 'brotli')
  const js = sumOf(scriptsOf(files), 'brotli')
  console.log(`JS + CSS: ${kb(total)} brotli (quality 11; JS ${kb(js)}, CSS ${kb(total - js)}), ${kb(sumOf(files, 'raw'))} raw`)
  console.log(`ratio to the 150 KB budget: ${(total / BUDGET_BYTES).toFixed(2)}x (target <= 1.00x)`)
  const dist = folderSize(DIST)
  console.log(`whole dist: ${dist.files} files, ${(dist.bytes / 1048576).toFixed(2)} MiB`)
} finally {
  await browser.close()
  if (preview.exitCode === null) process.kill(-preview.pid!, 'SIGTERM')
}
