// Start-up of /login with all six catalogues assembled before mount, against the same build that assembles only
// zh (the shipped behaviour): time from the main bundle's start to mount, in Debian's Chromium.
// Run: npx tsx bench/localeStartup.bench.ts   (--rounds N, default 15; BENCH_KEEP=1 keeps the two builds)
import { execFileSync } from 'node:child_process'
import { rmSync } from 'node:fs'
import { join } from 'node:path'
import { fileURLToPath } from 'node:url'
import { chromium, type Browser } from 'playwright-core'
import { build, type Plugin } from 'vite'
import { startPreview, untilServed } from './firstLoadTransfer'
import { median } from './median'

const root = fileURLToPath(new URL('..', import.meta.url))
const roundsArg = process.argv.indexOf('--rounds')
const ROUNDS = roundsArg > 0 ? Number(process.argv[roundsArg + 1]) : 15
const START = 'virtual:bench-main-start'

// Rewrites of one source file: each must find its text, so a changed source stops the bench instead of
// measuring something else.
function rewrite(code: string, file: string, edits: readonly (readonly [string, string])[]): string {
  return edits.reduce((text, [from, to]) => {
    if (!text.includes(from)) throw new Error(`${file} no longer holds: ${from}`)
    return text.replace(from, to)
  }, code)
}

// Both builds mark the main bundle's start (its first import) and the mount. The second bundles every locale's
// files into the entry and assembles the other five before mounting, as a build with eager catalogues would.
function startupMarks(allLocales: boolean): Plugin {
  return {
    name: 'bench-startup-marks',
    enforce: 'pre',
    resolveId: (id) => (id === START ? `\0${START}` : undefined),
    load: (id) => (id === `\0${START}` ? "performance.mark('bench:main-start')" : undefined),
    transform(code, id) {
      if (id.endsWith('/web/core/main.ts')) {
        const edits: [string, string][] = [["app.mount('#app')", "app.mount('#app')\n  performance.mark('bench:mounted')"]]
        if (allLocales) {
          edits.push(['loadLocale(appI18n.global.locale.value)', "Promise.all(['zh-TW', 'en', 'ja', 'es', 'ko'].map((code) => loadLocale(code))).then(() => performance.mark('bench:all-locales'))"])
        }
        return `import '${START}'\n${rewrite(code, 'main.ts', edits)}`
      }
      if (!allLocales) return undefined
      if (id.endsWith('/web/core/i18n/appI18n.ts')) {
        return `import * as eagerLocaleCatalogue from './localeCatalogue'\n${rewrite(code, 'appI18n.ts', [
          ["import('./localeCatalogue')", 'Promise.resolve(eagerLocaleCatalogue)'],
        ])}`
      }
      if (id.endsWith('/web/core/i18n/localeCatalogue.ts')) {
        return rewrite(code, 'localeCatalogue.ts', [
          ["{ import: 'default' }", "{ import: 'default', eager: true }"],
          ['await load()', 'await load'],
        ])
      }
      return undefined
    },
  }
}

async function buildVariant(outDir: string, allLocales: boolean): Promise<void> {
  await build({
    configFile: join(root, 'vite.config.ts'),
    mode: 'production',
    logLevel: 'warn',
    build: { outDir, emptyOutDir: true },
    plugins: [startupMarks(allLocales)],
  })
}

async function startToMount(browser: Browser, origin: string): Promise<{ ms: number; allLocales: boolean }> {
  const context = await browser.newContext()
  try {
    await context.route('**/*', (route) => (route.request().url().startsWith(`${origin}/`) ? route.continue() : route.abort()))
    const page = await context.newPage()
    await page.goto(`${origin}/login`)
    await page.waitForFunction(() => performance.getEntriesByName('bench:mounted').length > 0, undefined, { timeout: 30_000 })
    return await page.evaluate(() => ({
      ms: performance.getEntriesByName('bench:mounted')[0]!.startTime - performance.getEntriesByName('bench:main-start')[0]!.startTime,
      allLocales: performance.getEntriesByName('bench:all-locales').length > 0,
    }))
  } finally {
    await context.close()
  }
}

const variants = [
  { name: 'zh only (shipped)', dir: '/tmp/bench-locales-zh', allLocales: false, port: 4181 },
  { name: 'all six before mount', dir: '/tmp/bench-locales-all', allLocales: true, port: 4182 },
]
for (const variant of variants) await buildVariant(variant.dir, variant.allLocales)

const previews = variants.map((variant) => startPreview(root, variant.dir, variant.port))
const chromiumPath = process.env.CHROMIUM_PATH || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim()
const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--disable-gpu', '--no-first-run'] })
try {
  const origins = variants.map((variant) => `http://localhost:${variant.port}`)
  await Promise.all(origins.map((origin, i) => untilServed(`${origin}/`, variants[i]!.dir, previews[i]!)))
  for (const origin of origins) await startToMount(browser, origin) // warm-up
  const times: number[][] = variants.map(() => [])
  for (let round = 0; round < ROUNDS; round++) {
    // Alternate which variant goes first, so neither always follows the other.
    for (const i of round % 2 ? [1, 0] : [0, 1]) {
      const { ms, allLocales } = await startToMount(browser, origins[i]!)
      if (allLocales !== variants[i]!.allLocales) throw new Error(`${variants[i]!.name}: the build did not load what it should`)
      times[i]!.push(ms)
    }
  }
  const [zhOnly, all] = times.map(median) as [number, number]
  variants.forEach((variant, i) => console.log(`${variant.name.padEnd(22)} median ${median(times[i]!).toFixed(1)} ms  (${times[i]!.map((t) => t.toFixed(0)).join(' ')})`))
  console.log(`ratio all six / zh only: ${(all / zhOnly).toFixed(2)}x (target <= 1.10x), ${ROUNDS} rounds`)
} finally {
  await browser.close()
  for (const preview of previews) if (preview.exitCode === null) process.kill(-preview.pid!, 'SIGTERM')
  if (!process.env.BENCH_KEEP) for (const variant of variants) rmSync(variant.dir, { recursive: true, force: true })
}
