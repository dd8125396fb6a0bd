// Time from choosing "本年" on the analytics page (tags tab) with 20,000 records this year until the hub's
// summary and the device-side location panel are drawn, against fetching the same record pages alone
// (page 1 of 100, then every other page at once) in the same page, in Debian's Chromium.
// Run (after `npx vite build --mode development`): npx tsx bench/analyticsYear.bench.ts
import { chromium, type Page } from '@playwright/test'
import { median } from './median'
import { APP, ensure, post, SERVICE } from './benchHarness'

const TOTAL = 20_000
const ROUNDS = 7

async function seededAccount(): Promise<string> {
  const email = `bench-analytics-${Date.now()}@velquora.test`
  await post('/api/auth/send-login-code', { email })
  const mail = await (await fetch(`${SERVICE}/__dev/mail?to=${encodeURIComponent(email)}`)).json()
  const { data } = await post<{ token: string }>('/api/auth/login-with-code', { email, code: mail.data.latest.code })
  // 20,000 records of 15 minutes every 20 minutes, back from now: they all fall in this year from mid-March.
  await post('/__dev/records/bulk', { email, count: TOTAL, durationMinutes: 15, gapMinutes: 5, tags: ['工作/项目A', '学习/阅读'] })
  return data.token
}

// Runs in the page; kept as text. Chooses 本年 and waits for the year's summary, the loading layer to go and
// the location panel to be drawn.
const CHOOSE_YEAR = `() => new Promise((resolve) => {
  const year = new Date().getFullYear()
  document.querySelector('.an-more > button').click()
  let t0 = 0
  const item = () => [...document.querySelectorAll('.an-more__item')].find((b) => b.textContent.trim() === '本年')
  const start = () => {
    if (!item()) return requestAnimationFrame(start)
    t0 = performance.now()
    item().click()
    requestAnimationFrame(check)
  }
  const summaryIn = () => performance.getEntriesByType('resource').some((e) => e.name.includes('/analytics/summary') && e.name.includes('start=' + year + '-01-01') && e.responseEnd > t0)
  const ready = () => summaryIn() && !document.querySelector('.an-loading') && document.querySelector('.lc-panel') && !document.querySelector('.an-waiting')
  const check = () => {
    if (!ready()) return requestAnimationFrame(check)
    requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - t0), 0))
  }
  start()
})`

const FETCH_PAGES = `async (token) => {
  const base = ${JSON.stringify(`${SERVICE}/api/records`)}
  const get = (page) => fetch(base + '?limit=100&page=' + page, { headers: { authorization: 'Bearer ' + token } }).then((r) => r.json())
  const t0 = performance.now()
  const first = await get(1)
  const rest = []
  for (let p = 2; p <= first.data.pagination.pages; p++) rest.push(get(p))
  await Promise.all(rest)
  return performance.now() - t0
}`

async function openPage(page: Page, token: string): Promise<void> {
  await page.goto(`${APP}/analytics?tab=tag&token=${encodeURIComponent(token)}&source=ios`)
  await page.waitForURL(`${APP}/analytics?tab=tag`)
  await page.waitForSelector('.an-more > button')
  await page.waitForLoadState('networkidle')
}

const service = await ensure(`${SERVICE}/__dev/requests`, ['tsx', 'devservice/src/server.ts'])
const preview = await ensure(`${APP}/`, ['vite', 'preview', '--port', '4173', '--strictPort'])
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium', args: ['--disable-gpu'] })
try {
  const token = await seededAccount()
  const page = await browser.newPage({ viewport: { width: 1280, height: 900 } })
  page.on('pageerror', (e) => console.error('page error:', e.message))
  // Warm-up: the first round compiles the views and the service's indexes.
  await openPage(page, token)
  await page.evaluate(`(${CHOOSE_YEAR})()`)

  const figures = { year: [] as number[], pages: [] as number[] }
  for (let i = 0; i < ROUNDS; i++) {
    // A fresh page each round, so the year cache is empty and the sweep runs.
    await openPage(page, token)
    figures.year.push((await page.evaluate(`(${CHOOSE_YEAR})()`)) as number)
    figures.pages.push((await page.evaluate(`(${FETCH_PAGES})(${JSON.stringify(token)})`)) as number)
  }
  if (process.argv.includes('--verbose')) console.log(figures)
  const year = median(figures.year)
  const pages = median(figures.pages)
  console.log(`analytics 本年, ${TOTAL} records: ${year.toFixed(0)} ms from the click to hub and panels drawn (median of ${ROUNDS})`)
  console.log(`the same ${Math.ceil(TOTAL / 100)} record pages fetched alone (anchor): ${pages.toFixed(0)} ms`)
  console.log(`ratio: ${(year / pages).toFixed(2)}x (target <= 1.3x)`)
} finally {
  await browser.close()
  for (const child of [preview, service]) if (child?.pid) process.kill(-child.pid)
}
