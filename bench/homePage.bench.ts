// Time from navigation to an interactive home page with 300 records in the day, against the same page
// on an empty day of the same account, in Debian's Chromium.
// Run (after `npx vite build --mode development`): npx tsx bench/homePage.bench.ts [--trace FILE]
import { chromium } from '@playwright/test'
import { addRecords, APP, ensure, freshAccount, fullDay, SERVICE, signIn, timeToInteractive } from './benchHarness'

const RECORDS = 300
const ROUNDS = 11
const FULL_DAY = '2026-03-10'
const EMPTY_DAY = '2026-03-12'

const traceAt = process.argv.indexOf('--trace')
const tracePath = traceAt > 0 ? process.argv[traceAt + 1] : undefined

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!

const service = await ensure(`${SERVICE}/__dev/requests`, ['tsx', 'devservice/src/server.ts'])
const preview = await ensure(`${APP}/`, ['vite', 'preview', '--port', '4173', '--strictPort'])
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium', args: ['--disable-gpu'] })
try {
  const token = await freshAccount('bench')
  await addRecords(token, fullDay(FULL_DAY, RECORDS))
  const page = await browser.newPage({ viewport: { width: 1280, height: 900 } })
  await signIn(page, token)
  for (const [date, count] of [[FULL_DAY, RECORDS], [EMPTY_DAY, 0]] as const) await timeToInteractive(page, date, count)

  const figures = { full: [] as number[], empty: [] as number[] }
  for (let i = 0; i < ROUNDS; i++) {
    figures.full.push(await timeToInteractive(page, FULL_DAY, RECORDS))
    figures.empty.push(await timeToInteractive(page, EMPTY_DAY, 0))
  }
  if (process.argv.includes('--verbose')) console.log(figures)
  const full = median(figures.full)
  const empty = median(figures.empty)
  console.log(`home page, ${RECORDS} records in the day: ${full.toFixed(0)} ms to interactive (median of ${ROUNDS})`)
  console.log(`home page, empty day (anchor):        ${empty.toFixed(0)} ms to interactive`)
  console.log(`ratio: ${(full / empty).toFixed(2)}x (target <= 1.5x)`)

  if (tracePath) {
    await browser.startTracing(page, { path: tracePath, screenshots: true })
    await timeToInteractive(page, FULL_DAY, RECORDS)
    await browser.stopTracing()
    console.log(`trace written to ${tracePath} (open it in Perfetto or chrome://tracing)`)
  } else {
    console.log('trace: npx tsx bench/homePage.bench.ts --trace /tmp/homePage-trace.json')
  }
} finally {
  await browser.close()
  for (const child of [preview, service]) if (child?.pid) process.kill(-child.pid)
}
