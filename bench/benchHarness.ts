// What the page benchmarks share: the service and preview they reuse or start, a fresh account with
// records, and the home page's time to interactive on a day.
import { spawn, type ChildProcess } from 'node:child_process'
import type { Page } from '@playwright/test'

export const SERVICE = 'http://127.0.0.1:3000'
export const APP = 'http://localhost:4173'
const BATCH = 100
/** The quiet time before each measured load. */
const SETTLE_MS = 1500

async function up(url: string): Promise<boolean> {
  try {
    return (await fetch(url)).ok
  } catch {
    return false
  }
}

/** Reuses a running service or preview, else starts one for this run. */
export async function ensure(url: string, command: string[], env: Record<string, string> = {}): Promise<ChildProcess | null> {
  if (await up(url)) return null
  const child = spawn('npx', command, { env: { ...process.env, ...env }, stdio: 'ignore', detached: true })
  for (let i = 0; i < 120 && !(await up(url)); i++) await new Promise((r) => setTimeout(r, 250))
  if (!(await up(url))) throw new Error(`${command.join(' ')} did not come up at ${url}`)
  return child
}

export async function post<T = unknown>(path: string, body: unknown, token?: string): Promise<{ data: T }> {
  const answer = await fetch(`${SERVICE}${path}`, {
    method: 'POST',
    headers: { 'content-type': 'application/json', ...(token ? { authorization: `Bearer ${token}` } : {}) },
    body: JSON.stringify(body),
  })
  const json = await answer.json()
  if (!answer.ok || json.success !== true) throw new Error(`${path}: ${answer.status} ${json.message ?? ''}`)
  return json
}

export async function freshAccount(label: string): Promise<string> {
  return (await freshAccountWithEmail(label)).token
}

export async function freshAccountWithEmail(label: string): Promise<{ token: string; email: string }> {
  const email = `${label}-${Date.now()}-${Math.random().toString(36).slice(2, 8)}@velquora.test`
  await post('/api/auth/send-login-code', { email })
  const mail = await (await fetch(`${SERVICE}/__dev/mail?to=${encodeURIComponent(email)}`)).json()
  const { data } = await post<{ token: string }>('/api/auth/login-with-code', { email, code: mail.data.latest.code })
  return { token: data.token, email }
}

async function put(path: string, body: unknown, token: string): Promise<void> {
  const answer = await fetch(`${SERVICE}${path}`, {
    method: 'PUT',
    headers: { 'content-type': 'application/json', authorization: `Bearer ${token}` },
    body: JSON.stringify(body),
  })
  if (!answer.ok) throw new Error(`${path}: ${answer.status}`)
}

/** Answers the onboarding as a returning user has (usage scenes skipped, welcome card closed), so no dialog covers the page. */
export async function settleOnboarding(token: string): Promise<void> {
  await put('/api/users/scene-profile', { choice: 'skipped', scenes: [], tags: [], revision: 0 }, token)
  await put('/api/auth/profile', { settings: { onboardingCompleted: true } }, token)
}

export async function addRecords(token: string, records: readonly unknown[]): Promise<void> {
  for (let i = 0; i < records.length; i += BATCH) await post('/api/records/batch', records.slice(i, i + BATCH), token)
}

/** 300 records of 4 minutes, one every 4.8 minutes across the Beijing day. */
export function fullDay(day: string, count = 300) {
  const dayStart = Date.parse(`${day}T00:00:00+08:00`)
  return Array.from({ length: count }, (_, i) => ({
    startTime: new Date(dayStart + i * 288_000).toISOString(),
    endTime: new Date(dayStart + i * 288_000 + 240_000).toISOString(),
    content: `第 ${i + 1} 段：整理资料并回复消息`,
    tags: ['工作'],
    hierarchicalTags: [{ primary: '工作', secondary: '整理', full: '工作/整理' }],
  }))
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

/**
 * Signs the page in through the mobile hand-off. The token is stored asynchronously, so a navigation
 * right after the hand-off can find no session: this waits until a fresh load of `path` is signed in.
 */
export async function signIn(page: Page, token: string, path = '/app'): Promise<void> {
  for (let attempt = 0; attempt < 5; attempt++) {
    await page.goto(`${APP}${path}${path.includes('?') ? '&' : '?'}token=${encodeURIComponent(token)}&source=ios`)
    await page.waitForSelector('[data-testid=memo-input]')
    await page.goto(`${APP}${path}`)
    const signedIn = await page.waitForSelector('[data-testid=memo-input]', { timeout: 10_000 }).then(() => true, () => false)
    if (signedIn) return
  }
  throw new Error('the hand-off did not leave a stored session')
}

/** Milliseconds from navigation start until the first loads are in, the day is drawn and the input takes focus. */
export async function timeToInteractive(page: Page, date: string, expected: number): Promise<number> {
  // Unloading the previous page would be charged to this navigation, and so would the work a full day
  // leaves behind it: right after one, an empty day took twice as long as after a pause.
  await page.goto('about:blank')
  await new Promise((resolve) => setTimeout(resolve, SETTLE_MS))
  await page.goto(`${APP}/app?date=${date}`)
  return page.evaluate(`(${WAIT_INTERACTIVE})(${expected})`) as Promise<number>
}

