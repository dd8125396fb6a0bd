// Frame times of a drag selection on the day canvas with 60 records in the day, against the same drag on
// an empty day of the same account, in Debian's Chromium. The drag starts on the evening gap, runs up to
// the top edge of the canvas and holds there, so the canvas scrolls by itself while the selection follows.
// Run (after `npx vite build --mode development`): npx tsx bench/dayCanvasDrag.bench.ts [--verbose]
import { chromium, type Page } from '@playwright/test'
import { addRecords, APP, ensure, freshAccount, SERVICE, settleOnboarding } from './benchHarness'

const RECORDS = 60
const ROUNDS = 7
const FULL_DAY = '2026-03-10'
const EMPTY_DAY = '2026-03-12'
const MOVES_UP = 40
const MOVES_HELD = 90

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!

/** 60 records of 10 minutes, one every 20 minutes from midnight, so the evening stays free. */
function sixtyRecords(day: string) {
  const dayStart = Date.parse(`${day}T00:00:00+08:00`)
  return Array.from({ length: RECORDS }, (_, i) => ({
    startTime: new Date(dayStart + i * 1_200_000).toISOString(),
    endTime: new Date(dayStart + i * 1_200_000 + 600_000).toISOString(),
    content: `第 ${i + 1} 段：整理资料 #工作`,
    tags: ['工作'],
  }))
}

// Runs in the page, kept as text (tsx's function helpers do not exist there).
const START_FRAMES = `() => {
  const frames = []
  window.__benchFrames = frames
  window.__benchRun = true
  const tick = (t) => { frames.push(t); if (window.__benchRun) requestAnimationFrame(tick) }
  requestAnimationFrame(tick)
}`
const STOP_FRAMES = `() => { window.__benchRun = false; return window.__benchFrames }`

async function openDay(page: Page, date: string, count: number): Promise<void> {
  await page.goto('about:blank')
  await page.goto(`${APP}/app?date=${date}`)
  await page.waitForFunction(
    (n) => document.querySelector<HTMLElement>('[data-testid=day-list]')?.dataset.state === 'done' &&
      document.querySelectorAll('[data-testid=day-record]').length === n,
    count,
  )
  // After the canvas's own first scroll (to the start of the day), show the evening.
  await page.locator('.home-canvas__scroll').evaluate(
    (el) =>
      new Promise<void>((resolve) =>
        requestAnimationFrame(() =>
          requestAnimationFrame(() => {
            el.scrollTop = el.scrollHeight
            resolve()
          }),
        ),
      ),
  )
}

/** The frame intervals (ms) of one drag. */
async function drag(page: Page): Promise<number[]> {
  const box = (await page.locator('.home-canvas__scroll').boundingBox())!
  const x = box.x + box.width / 2
  const from = box.y + box.height - 100
  const top = box.y + 20
  await page.mouse.move(x, from)
  await page.evaluate(`(${START_FRAMES})()`)
  await page.mouse.down()
  for (let i = 1; i <= MOVES_UP; i++) await page.mouse.move(x, from + ((top - from) * i) / MOVES_UP)
  for (let i = 0; i < MOVES_HELD; i++) await page.mouse.move(x + (i % 2), top)
  await page.mouse.up()
  const frames = (await page.evaluate(`(${STOP_FRAMES})()`)) as number[]
  if (!frames) throw new Error(`no frames at ${page.url()}`)
  // The span is refused at release (it reaches records, or the folded early morning): the help line says so.
  const help = await page.getByTestId('canvas-help').textContent()
  if (help?.startsWith('单击留白')) throw new Error('the drag was not read')
  await page.keyboard.press('Escape')
  return frames.slice(1).map((t, i) => t - frames[i]!)
}

const service = await ensure(`${SERVICE}/__dev/requests`, ['tsx', 'devservice/src/server.ts'])
const preview = await ensure(`${APP}/`, ['vite', 'preview', '--port', '4173', '--strictPort'])
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium', args: ['--disable-gpu'] })
try {
  const token = await freshAccount('bench-canvas')
  await settleOnboarding(token)
  await addRecords(token, sixtyRecords(FULL_DAY))
  // Tall enough for the whole canvas view without scrolling the page.
  const page = await browser.newPage({ viewport: { width: 1280, height: 1300 } })
  await page.goto(`${APP}/app?token=${encodeURIComponent(token)}&source=ios`)
  await page.waitForURL(`${APP}/app`)
  // The session is written to storage while the page opens; leaving earlier would lose it.
  await page.waitForSelector('[data-testid=day-list][data-state=done]')

  const rounds = { full: [] as number[], empty: [] as number[] }
  let worst = { full: 0, empty: 0 }
  for (let i = 0; i <= ROUNDS; i++) {
    for (const [kind, date, count] of [['full', FULL_DAY, RECORDS], ['empty', EMPTY_DAY, 0]] as const) {
      await openDay(page, date, count)
      const intervals = await drag(page)
      // The first round of each warms up.
      if (i === 0) continue
      rounds[kind].push(intervals.reduce((a, b) => a + b, 0) / intervals.length)
      worst = { ...worst, [kind]: Math.max(worst[kind], ...intervals) }
      if (process.argv.includes("--verbose")) console.log(kind, i, Math.max(...intervals).toFixed(1))
    }
  }
  if (process.argv.includes('--verbose')) console.log(rounds, worst)
  const full = median(rounds.full)
  const empty = median(rounds.empty)
  console.log(`canvas drag, ${RECORDS} records in the day: ${full.toFixed(2)} ms mean frame (median of ${ROUNDS}), worst frame ${worst.full.toFixed(1)} ms`)
  console.log(`canvas drag, empty day (anchor):         ${empty.toFixed(2)} ms mean frame, worst frame ${worst.empty.toFixed(1)} ms`)
  console.log(`ratio: ${(full / empty).toFixed(2)}x (target <= 1.25x, no frame over 50 ms)`)
} finally {
  await browser.close()
  for (const child of [preview, service]) if (child?.pid) process.kill(-child.pid)
}
