import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { clearFaults, freshAccountSession, injectFault, SERVICE, type Session } from './support/devService'
import { handOff } from './support/handOff'

const beijingToday = () => new Date(Date.now() + 8 * 3_600_000).toISOString().slice(0, 10)

interface WireRecord {
  content: string
  startTime: string
  endTime: string
  importSource?: string
}

async function api<T>(request: APIRequestContext, token: string, method: 'GET' | 'POST', path: string, data?: unknown): Promise<T> {
  const answer = await request.fetch(`${SERVICE}/api${path}`, { method, data, headers: { Authorization: `Bearer ${token}` } })
  expect(answer.ok(), await answer.text()).toBe(true)
  return (await answer.json()).data as T
}

const focusRecords = async (request: APIRequestContext, token: string) =>
  (await api<{ records: WireRecord[] }>(request, token, 'GET', '/records?limit=100')).records.filter((r) => r.importSource === 'focus_timer')

const lengthMs = (r: WireRecord) => Date.parse(r.endTime) - Date.parse(r.startTime)

const accountIdOf = async (request: APIRequestContext, s: Session) => (await api<{ user: { id: number } }>(request, s.token, 'GET', '/auth/me')).user.id

const dialog = (page: Page) => page.locator('.bv-focus-dialog')
const privacyScreen = (page: Page) => page.locator('.bv-focus-privacy')

const focusButtonOf = (page: Page, title: string) => page.getByTestId('todo-row').filter({ hasText: title }).locator('.todo-row__icon[title="开始专注"]')

/** Signs in on the todo page with one todo of today and opens the focus dialog on it. */
async function openDialogOnTodo(page: Page, request: APIRequestContext, session: Session, title: string): Promise<void> {
  await api(request, session.token, 'POST', '/todos', { title, taskDate: beijingToday(), status: 'pending' })
  await handOff(page, session.token, '/todo?view=today')
  await focusButtonOf(page, title).click()
  await expect(dialog(page)).toBeVisible()
}

/** Stops the page's clock so the session's time moves only when the test moves it. */
async function holdClock(page: Page): Promise<void> {
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000))
}

test.beforeEach(async ({ page }) => {
  await page.clock.install()
})

test('a 30-minute free session ends at its limit as a record of exactly 30 minutes', async ({ page, request }) => {
  const session = await freshAccountSession(request, 'focus-limit')
  await openDialogOnTodo(page, request, session, '写方案')
  await dialog(page).getByRole('button', { name: '30分钟' }).click()
  await expect(dialog(page)).toContainText('到 30分钟 自动记录到时间线')
  await holdClock(page)
  await dialog(page).getByRole('button', { name: '开始专注' }).click()
  await page.clock.fastForward('29:59')
  await expect(dialog(page).getByTestId('focus-clock')).toHaveText('29:59')
  await page.clock.fastForward('10:00')
  await page.clock.resume()
  await expect(page.getByText('本轮专注已到上限')).toBeVisible()
  await expect(page.getByTestId('focus-summary-text')).toContainText('本次专注 30 分钟，已生成时间记录。')
  const records = await focusRecords(request, session.token)
  expect(records.map((r) => [r.content, lengthMs(r)])).toEqual([['待办：写方案', 30 * 60_000]])
})

test('59 seconds of work make no record, 60 seconds a record of one minute', async ({ page, request }) => {
  const session = await freshAccountSession(request, 'focus-minute')
  await openDialogOnTodo(page, request, session, '读论文')
  await holdClock(page)
  for (const seconds of [59, 60]) {
    await dialog(page).getByRole('button', { name: '开始专注' }).click()
    await page.clock.fastForward(seconds * 1000)
    await dialog(page).getByRole('button', { name: '结束并记录' }).click()
    const summary = page.getByTestId('focus-summary-text')
    await expect(summary).toContainText(seconds === 59 ? '本次专注 59 秒，不足 1 分钟，未生成时间记录。' : '本次专注 1 分钟，已生成时间记录。')
    await page.getByRole('button', { name: '好' }).click()
    expect((await focusRecords(request, session.token)).map(lengthMs)).toEqual(seconds === 59 ? [] : [60_000])
    if (seconds === 59) await focusButtonOf(page, '读论文').click()
  }
})
