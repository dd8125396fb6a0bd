// Time from navigation to an interactive home page with 300 records in the day and a year held, with the
// summary column shown against hidden, in the same run; and which scripts the first load of /app fetches
// (no chart code may be among them: the tag cloud loads its library only when it opens).
// Run (after `npx vite build --mode development`): npx tsx bench/homeSideColumn.bench.ts
import { readdirSync, readFileSync, statSync } from 'node:fs'
import { join } from 'node:path'
import { chromium } from '@playwright/test'
import { brotliCompressSync } from 'node:zlib'
import { addRecords, APP, ensure, freshAccount, fullDay, SERVICE, signIn, timeToInteractive } from './benchHarness'

const RECORDS = 300
const ROUNDS = 11
const DAY = '2026-03-10'
const DIST = '.desktop-build/dist/assets'

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!

/** A record a week over the year before the day, so the page holds a year of history. */
function yearOfRecords(day: string): unknown[] {
  const end = Date.parse(`${day}T00:00:00+08:00`)
  return Array.from({ length: 52 }, (_, i) => {
    const start = new Date(end - (i + 1) * 7 * 86_400_000 + 9 * 3_600_000)
    return { startTime: start.toISOString(), endTime: new Date(start.getTime() + 3_600_000).toISOString(), content: `周记录 ${i}`, tags: ['学习'] }
  })
}

const service = await ensure(`${SERVICE}/__dev/requests`, ['tsx', 'devservice/src/server.ts'])
const preview = await ensure(`${APP}/`, ['vite', 'preview', '--port', '4173', '--strictPort'])
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium', args: ['--disable-gpu'] })
try {
  const token = await freshAccount('bench-side')
  await addRecords(token, [...fullDay(DAY, RECORDS), ...yearOfRecords(DAY)])
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } })
  const scripts = new Set<string>()
  page.on('request', (req) => {
    if (req.resourceType() === 'script') scripts.add(new URL(req.url()).pathname.split('/').pop()!)
  })
  await signIn(page, token)
  const userId = await page.evaluate(() => JSON.parse(localStorage.getItem('user_info') ?? '{}').id as number)
  const setSide = (shown: boolean) =>
    page.evaluate(([id, value]) => localStorage.setItem(`brevana-home-sidebar-visible-v1-${id}`, String(value)), [userId, shown] as const)

  const chartChunks = readdirSync(DIST).filter((f) => f.endsWith('.js') && /zrender|echarts/i.test(readFileSync(join(DIST, f), 'utf8').slice(0, 400_000)))
  const figures = { shown: [] as number[], hidden: [] as number[] }
  for (const shown of [true, false]) {
    await setSide(shown)
    await timeToInteractive(page, DAY, RECORDS)
  }
  const fetchedCharts = chartChunks.filter((f) => scripts.has(f))
  for (let i = 0; i < ROUNDS; i++) {
    await setSide(true)
    figures.shown.push(await timeToInteractive(page, DAY, RECORDS))
    await setSide(false)
    figures.hidden.push(await timeToInteractive(page, DAY, RECORDS))
  }
  if (process.argv.includes('--verbose')) console.log(figures)
  const shown = median(figures.shown)
  const hidden = median(figures.hidden)
  console.log(`home page with the summary column: ${shown.toFixed(0)} ms to interactive (median of ${ROUNDS})`)
  console.log(`home page without it (anchor):     ${hidden.toFixed(0)} ms to interactive`)
  console.log(`ratio: ${(shown / hidden).toFixed(2)}x (target <= 1.15x)`)
  console.log(`chart chunks fetched by the first loads of /app: ${fetchedCharts.length ? fetchedCharts.join(', ') : 'none'} (of ${chartChunks.length} in the build)`)
  const cloud = readdirSync(DIST).find((f) => /^initWordCloud-.*\.js$/.test(f))
  if (cloud) {
    const bytes = readFileSync(join(DIST, cloud))
    console.log(`tag cloud chunk ${cloud}: ${(statSync(join(DIST, cloud)).size / 1024).toFixed(1)} KB, ${(brotliCompressSync(bytes).length / 1024).toFixed(1)} KB brotli`)
  }
} finally {
  await browser.close()
  for (const child of [preview, service]) if (child?.pid) process.kill(-child.pid)
}
