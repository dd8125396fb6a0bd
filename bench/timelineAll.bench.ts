// Time from choosing the list period 全部 with three cached years (20,000 records) until its first screen is
// interactive, against the home page's day view with 300 records (navigation to interactive), in Debian's
// Chromium. Two accounts, so neither page draws the other's data.
// Run (after `npx vite build --mode development`): npx tsx bench/timelineAll.bench.ts [--trace FILE]
import { chromium, type Page } from '@playwright/test'
import { median } from './median'
import { addRecords, APP, ensure, freshAccount, freshAccountWithEmail, fullDay, post, SERVICE, signIn, timeToInteractive } from './benchHarness'

const TOTAL = 20_000
const DURATION = 40
const ROUNDS = 11
const ANCHOR_DAY = '2026-03-10'

const traceAt = process.argv.indexOf('--trace')
const tracePath = traceAt > 0 ? process.argv[traceAt + 1] : undefined

/**
 * 20,000 records of 40 minutes, evenly spaced back from now to 1 January two years back, filled by the
 * service's bulk route: sending them through the batch route took minutes.
 */
async function fillThreeYears(email: string): Promise<void> {
  const year = new Date(Date.now() + 8 * 3_600_000).getUTCFullYear()
  const available = (Date.now() - Date.parse(`${year - 2}-01-01T00:00:00+08:00`)) / 60_000
  const gapMinutes = Math.floor(available / TOTAL) - DURATION
  if (gapMinutes < 0) throw new Error('the three years cannot hold the records')
  const { data } = await post<{ created: number }>('/__dev/records/bulk', { email, count: TOTAL, durationMinutes: DURATION, gapMinutes, tags: ['学习/阅读'] })
  if (data.created !== TOTAL) throw new Error(`only ${data.created} records were created`)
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
  const { token: timelineToken, email } = await freshAccountWithEmail('bench-timeline')
  await fillThreeYears(email)

  const home = await browser.newPage({ viewport: { width: 1280, height: 900 } })
  await signIn(home, anchorToken)
  await timeToInteractive(home, ANCHOR_DAY, 300)

  const list = await browser.newPage({ viewport: { width: 1280, height: 900 } })
  await signIn(list, timelineToken, '/app?view=list')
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
