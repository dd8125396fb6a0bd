// Time from navigation to an interactive home page with 300 records in the day, against the same page
// on an empty day of the same account, in Debian's Chromium.
// Run (after `npx vite build --mode development`): npx tsx bench/homePage.bench.ts [--trace FILE]
import { spawn, type ChildProcess } from 'node:child_process'
import { chromium, type Page } from '@playwright/test'

const SERVICE = 'http://127.0.0.1:3000'
const APP = 'http://localhost:4173'
const RECORDS = 300
const BATCH = 100
const ROUNDS = 11
const FULL_DAY = '2026-03-10'
const EMPTY_DAY = '2026-03-12'

const traceAt = process.argv.indexOf('--trace')
const tracePath = traceAt > 0 ? process.argv[traceAt + 1] : undefined

async function up(url: string): Promise<boolean> {
  try {
    return (await fetch(url)).ok
  } catch {
    return false
  }
}

/** Reuses a running service or preview, else starts one for this run. */
async function ensure(url: string, command: string[], env: Record<string, string> = {}): Promise<ChildProcess | null> {
  if (await up(url)) return null
  const child = spawn('npx', command, { env: { ...process.env, ...env }, stdio: 'ignore', detached: true })
  for (let i = 0; i < 120 && !(await up(url)); i++) await new Promise((r) => setTimeout(r, 250))
  if (!(await up(url))) throw new Error(`${command.join(' ')} did not come up at ${url}`)
  return child
}

async function post<T = unknown>(path: string, body: unknown, token?: string): Promise<{ data: T }> {
  const answer = await fetch(`${SERVICE}${path}`, {
    method: 'POST',
    headers: { 'content-type': 'application/json', ...(token ? { authorization: `Bearer ${token}` } : {}) },
    body: JSON.stringify(body),
  })
  const json = await answer.json()
  if (!answer.ok || json.success !== true) throw new Error(`${path}: ${answer.status} ${json.message ?? ''}`)
  return json
}

async function seededAccount(): Promise<string> {
  const email = `bench-${Date.now()}@velquora.test`
  await post('/api/auth/send-login-code', { email })
  const mail = await (await fetch(`${SERVICE}/__dev/mail?to=${encodeURIComponent(email)}`)).json()
  const { data } = await post<{ token: string }>('/api/auth/login-with-code', { email, code: mail.data.latest.code })
  // 300 records of 4 minutes, one every 4.8 minutes across the Beijing day.
  const dayStart = Date.parse(`${FULL_DAY}T00:00:00+08:00`)
  const records = Array.from({ length: RECORDS }, (_, i) => ({
    startTime: new Date(dayStart + i * 288_000).toISOString(),
    endTime: new Date(dayStart + i * 288_000 + 240_000).toISOString(),
    content: `第 ${i + 1} 段：整理资料并回复消息`,
    tags: ['工作'],
    hierarchicalTags: [{ primary: '工作', secondary: '整理', full: '工作/整理' }],
  }))
  for (let i = 0; i < records.length; i += BATCH) await post('/api/records/batch', records.slice(i, i + BATCH), data.token)
  return data.token
}

// Runs in the page. Kept as text: tsx names functions with a helper that the page does not have.
const WAIT_INTERACTIVE = `(count) => new Promise((resolve) => {
  const ready = () => document.querySelector('[data-testid=day-list]')?.dataset.state === 'done' &&
    document.querySelectorAll('[data-testid=day-record]').length === count
  const check = () => {
    const input = document.querySelector('[data-testid=memo-input]')
    if (!ready() || !input) return requestAnimationFrame(check)
    input.focus()
    // The next frame after the work is done is when a keystroke would be handled.
    requestAnimationFrame(() => setTimeout(() => resolve(performance.now()), 0))
  }
  check()
})`

/** Milliseconds from navigation start until the first loads are in, the day is drawn and the input takes focus. */
async function timeToInteractive(page: Page, date: string, expected: number): Promise<number> {
  // Unloading the previous page would be charged to this navigation.
  await page.goto('about:blank')
  await page.goto(`${APP}/app?date=${date}`)
  return page.evaluate(`(${WAIT_INTERACTIVE})(${expected})`) as Promise<number>
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!

const service = await ensure(`${SERVICE}/__dev/requests`, ['tsx', 'devservice/src/server.ts'])
const preview = await ensure(`${APP}/`, ['vite', 'preview', '--port', '4173', '--strictPort'])
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium', args: ['--disable-gpu'] })
try {
  const token = await seededAccount()
  const page = await browser.newPage({ viewport: { width: 1280, height: 900 } })
  await page.goto(`${APP}/app?token=${encodeURIComponent(token)}&source=ios`)
  await page.waitForURL(`${APP}/app`)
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
