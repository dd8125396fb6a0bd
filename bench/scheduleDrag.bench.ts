// The time-block schedule's week with 280 blocks: the 95th percentile of the time from a pointer move to
// the next frame while a block is dragged, against the same drag on a week holding only that block, in
// Debian's Chromium. Two accounts, one page each, measured in alternating rounds.
// Run (after `npx vite build --mode development`): npx tsx bench/scheduleDrag.bench.ts [--verbose]
import { chromium, type Page } from '@playwright/test'
import { APP, ensure, freshAccount, post, SERVICE, signIn } from './benchHarness'

const BLOCKS = 280
const ROUNDS = 9
const MOVES = 40
const TARGET = 1.5
const DAY_MS = 86_400_000

/** The Beijing week (Monday first) holding today, as the planned-time days of the service clock. */
function weekDays(): string[] {
  const today = new Date(Date.now() + 8 * 3_600_000)
  const monday = Date.UTC(today.getUTCFullYear(), today.getUTCMonth(), today.getUTCDate()) - ((today.getUTCDay() + 6) % 7) * DAY_MS
  return Array.from({ length: 7 }, (_, i) => new Date(monday + i * DAY_MS).toISOString().slice(0, 10))
}

const clock = (minute: number) => `${String(Math.floor(minute / 60)).padStart(2, '0')}:${String(minute % 60).padStart(2, '0')}`

async function addTodo(token: string, title: string, day: string, start: number, end: number): Promise<number> {
  const { data } = await post<{ id: number }>('/api/todos', {
    title, taskDate: day, status: 'pending', plannedStartTime: `${day}T${clock(start)}`, plannedEndTime: `${day}T${clock(end)}`,
  }, token)
  return data.id
}

/** An account whose week holds the dragged block on Wednesday 12:00 and `others` blocks around it. */
async function account(label: string, others: number): Promise<{ token: string; target: number }> {
  const token = await freshAccount(label)
  const days = weekDays()
  const perDay = Math.ceil(others / days.length)
  const step = Math.floor(1440 / perDay)
  const writes: Array<Promise<number>> = []
  for (let i = 0; i < others; i++) {
    const slot = (i % perDay) * step
    writes.push(addTodo(token, `安排 ${i + 1}`, days[Math.floor(i / perDay)]!, slot, slot + Math.min(30, step)))
  }
  await Promise.all(writes)
  return { token, target: await addTodo(token, '拖动目标', days[2]!, 720, 780) }
}

// Runs in the page; kept as text (see homePage.bench.ts). Each move's time from its input to the frame after it.
const RECORD = `(() => {
  window.__moveFrames = []
  window.addEventListener('pointermove', (e) => {
    const at = e.timeStamp
    requestAnimationFrame(() => window.__moveFrames.push(performance.now() - at))
  }, { capture: true })
})()`

async function openWeek(page: Page, token: string): Promise<void> {
  await signIn(page, token)
  await page.goto(`${APP}/todo?view=today`)
  await page.getByRole('tab', { name: '计划', exact: true }).click()
  await page.getByRole('tab', { name: '时间安排' }).click()
  await page.getByRole('button', { name: '周', exact: true }).click()
  await page.waitForSelector('.schedule__column')
  await page.evaluate(RECORD)
}

/** One scripted drag of the block, cancelled with Escape so nothing is saved; the move timings it gave. */
async function drag(page: Page, target: number): Promise<number[]> {
  const block = page.locator(`[data-block="${target}-primary"]`)
  await block.scrollIntoViewIfNeeded()
  const box = (await block.boundingBox())!
  const x = box.x + box.width / 2
  const y = box.y + 12
  await page.evaluate('window.__moveFrames = []')
  await page.mouse.move(x, y)
  await page.mouse.down()
  for (let i = 1; i <= MOVES; i++) await page.mouse.move(x, y + i * 3)
  await page.keyboard.press('Escape')
  await page.mouse.up()
  await page.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))')
  return page.evaluate('window.__moveFrames') as Promise<number[]>
}

const p95 = (values: number[]) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * 0.95))]!

const service = await ensure(`${SERVICE}/__dev/requests`, ['tsx', 'devservice/src/server.ts'])
const preview = await ensure(`${APP}/`, ['vite', 'preview', '--port', '4173', '--strictPort'])
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium', args: ['--disable-gpu'] })
try {
  const [full, empty] = await Promise.all([account('bench-schedule-full', BLOCKS), account('bench-schedule-empty', 0)])
  const pages = { full: await browser.newPage({ viewport: { width: 1280, height: 900 } }), empty: await browser.newPage({ viewport: { width: 1280, height: 900 } }) }
  await openWeek(pages.full, full.token)
  await openWeek(pages.empty, empty.token)
  const drawn = await pages.full.locator('.schedule__block').count()
  if (drawn < BLOCKS) throw new Error(`only ${drawn} blocks drawn`)
  await drag(pages.full, full.target)
  await drag(pages.empty, empty.target)

  const samples = { full: [] as number[], empty: [] as number[] }
  for (let i = 0; i < ROUNDS; i++) {
    samples.full.push(...(await drag(pages.full, full.target)))
    samples.empty.push(...(await drag(pages.empty, empty.target)))
  }
  if (process.argv.includes('--verbose')) console.log({ full: samples.full.map(Math.round), empty: samples.empty.map(Math.round) })
  const [a, b] = [p95(samples.full), p95(samples.empty)]
  console.log(`schedule week, ${drawn} blocks: p95 pointer move to frame ${a.toFixed(1)} ms (${samples.full.length} moves)`)
  console.log(`schedule week, one block (anchor):  p95 pointer move to frame ${b.toFixed(1)} ms (${samples.empty.length} moves)`)
  console.log(`ratio: ${(a / b).toFixed(2)}x (target <= ${TARGET}x)`)
} finally {
  await browser.close()
  for (const child of [preview, service]) if (child?.pid) process.kill(-child.pid)
}
