// Time from choosing the list period 全部 with three cached years (20,000 records) until its first screen is
// interactive, against the home page's day view with 300 records (navigation to interactive), in Debian's
// Chromium. Two accounts, so neither page draws the other's data.
// Run (after `npx vite build --mode development`): npx tsx bench/timelineAll.bench.ts [--trace FILE]
import { chromium, type Page } from '@playwright/test'
import { median } from './median'
import { addRecords, APP, ensure, freshAccount, fullDay, SERVICE, timeToInteractive } from './benchHarness'

const TOTAL = 20_000
const PER_DAY = 19
const ROUNDS = 11
const ANCHOR_DAY = '2026-03-10'

const traceAt = process.argv.indexOf('--trace')
const tracePath = traceAt > 0 ? process.argv[traceAt + 1] : undefined

/** 19 records of 40 minutes a day, hourly from 05:00 Beijing, from 1 January two years back. */
function threeYears(): unknown[] {
  const year = new Date(Date.now() + 8 * 3_600_000).getUTCFullYear()
  const first = Date.parse(`${year - 2}-01-01T05:00:00+08:00`)
  const records = Array.from({ length: TOTAL }, (_, i) => {
    const start = first + Math.floor(i / PER_DAY) * 86_400_000 + (i % PER_DAY) * 3_600_000
    return {
      startTime: new Date(start).toISOString(),
      endTime: new Date(start + 2_400_000).toISOString(),
      content: `第 ${i + 1} 段：阅读与整理笔记`,
      tags: ['学习'],
      hierarchicalTags: [{ primary: '学习', secondary: '阅读', full: '学习/阅读' }],
    }
  })
  if (Date.parse((records[TOTAL - 1] as { startTime: string }).startTime) > Date.now()) throw new Error('records would reach the future')
  return records
}

// Runs in the page; kept as text (see homePage.bench.ts). Clicks a period and waits for its first screen.
const CHOOSE_PERIOD = `(period) => new Promise((resolve) => {
  const t0 = performance.now()
  document.querySelector('[data-period=' + period + ']').click()
  const ready = () => document.querySelector('[data-period=' + period + ']').classList.contains('btn-primary') &&
    !document.querySelector('.timeline-view__waiting') &&
    document.querySelectorAll('[data-testid=timeline-record]').length > 0
  const check = () => {
    if (!ready()) return requestAnimationFrame(check)
    requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - t0), 0))
  }
  check()
})`

const choose = (page: Page, period: string) => page.evaluate(`(${CHOOSE_PERIOD})(${JSON.stringify(period)})`) as Promise<number>

const service = await ensure(`${SERVICE}/__dev/requests`, ['tsx', 'devservice/src/server.ts'])
const preview = await ensure(`${APP}/`, ['vite', 'preview', '--port', '4173', '--strictPort'])
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium', args: ['--disable-gpu'] })
try {
  const anchorToken = await freshAccount('bench-home')
  await addRecords(anchorToken, fullDay(ANCHOR_DAY))
  const timelineToken = await freshAccount('bench-timeline')
  await addRecords(timelineToken, threeYears())

  const home = await browser.newPage({ viewport: { width: 1280, height: 900 } })
  await home.goto(`${APP}/app?token=${encodeURIComponent(anchorToken)}&source=ios`)
  await home.waitForURL(`${APP}/app`)
  await timeToInteractive(home, ANCHOR_DAY, 300)

  const list = await browser.newPage({ viewport: { width: 1280, height: 900 } })
  await list.goto(`${APP}/app?view=list&token=${encodeURIComponent(timelineToken)}&source=ios`)
  list.on('crash', () => console.error('the timeline page crashed'))
  list.on('pageerror', (e) => console.error('page error:', e.message))
  await list.waitForSelector('[data-period=all]')
  // The warm-up loads the three years into the store's cache; every round after it finds them held.
  await list.waitForFunction('document.querySelectorAll("[data-testid=timeline-record], [data-testid=timeline-list-empty]").length > 0')
  await choose(list, 'all')
  await choose(list, 'today').catch(() => undefined)

  const figures = { all: [] as number[], home: [] as number[] }
  for (let i = 0; i < ROUNDS; i++) {
    await list.evaluate(`document.querySelector('[data-period=today]').click()`)
    await list.waitForFunction(`document.querySelector('[data-period=today]').classList.contains('btn-primary')`)
    figures.all.push(await choose(list, 'all'))
    figures.home.push(await timeToInteractive(home, ANCHOR_DAY, 300))
  }
  if (process.argv.includes('--verbose')) console.log(figures)
  const all = median(figures.all)
  const anchor = median(figures.home)
  console.log(`timeline list 全部, ${TOTAL} records in three cached years: ${all.toFixed(0)} ms to interactive (median of ${ROUNDS})`)
  console.log(`home page day view, 300 records (anchor):                 ${anchor.toFixed(0)} ms to interactive`)
  console.log(`ratio: ${(all / anchor).toFixed(2)}x (target <= 1.5x)`)

  if (tracePath) {
    await list.evaluate(`document.querySelector('[data-period=today]').click()`)
    await browser.startTracing(list, { path: tracePath, screenshots: true })
    await choose(list, 'all')
    await browser.stopTracing()
    console.log(`trace written to ${tracePath} (open it in Perfetto or chrome://tracing)`)
  } else {
    console.log('trace: npx tsx bench/timelineAll.bench.ts --trace /tmp/timelineAll-trace.json')
  }
} finally {
  await browser.close()
  for (const child of [preview, service]) if (child?.pid) process.kill(-child.pid)
}
