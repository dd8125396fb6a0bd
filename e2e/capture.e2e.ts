import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { freshAccountSession, injectFault, SERVICE } from './support/devService'

// A past day of its own, so the test does not depend on the hour it runs at.
const DAY = '2026-03-10'
const THREE_LINES = ['08:00-09:00 晨跑 #运动', '09:30-10:30 读书 #学习/阅读', '14:00-15:00 写周报 #工作'].join('\n')

/** The page's load of the whole current year (Beijing), which it starts once the browser is idle. */
function yearLoaded(page: Page) {
  const year = new Date(Date.now() + 8 * 3_600_000).getUTCFullYear()
  const from = `startDate=${year - 1}-12-31T16:00:00.000Z`
  return page.waitForResponse((r) => r.url().includes('/api/records?') && decodeURIComponent(r.url()).includes(from))
}

/** Opens the home page on DAY and waits until its first loads are in. */
async function openHome(page: Page, token: string): Promise<void> {
  const year = yearLoaded(page)
  await page.goto(`/app?date=${DAY}&token=${encodeURIComponent(token)}&source=ios`)
  await expect(page).toHaveURL(`/app?date=${DAY}`)
  await expect(page.getByTestId('day-list')).toContainText('这一天还没有记录')
  await year
}

const input = (page: Page) => page.getByTestId('memo-input')
const dayRecords = (page: Page) => page.getByTestId('day-record')

test.afterEach(async ({ request }, testInfo) => {
  // A fault left unused by a failed test would hit another test's request.
  if (testInfo.status !== testInfo.expectedStatus) await request.delete(`${SERVICE}/__dev/faults`)
})

test('three typed lines are previewed, saved and still listed after a reload', async ({ page, request }) => {
  await openHome(page, (await freshAccountSession(request, 'capture')).token)
  await input(page).fill(THREE_LINES)

  const rows = page.getByTestId('preview-row')
  await expect(rows).toHaveCount(3)
  await expect(page.getByTestId('home-preview')).toContainText('已识别，确认无误后保存。')
  await expect(rows.nth(1)).toContainText('09:30 - 10:30')
  await expect(rows.nth(1)).toContainText('1小时')
  await expect(rows.nth(1)).toContainText('#学习/阅读')
  await expect(rows.nth(1)).toContainText('保存时新增 1 个标签')

  await input(page).press('Enter')
  await expect(page.getByText('成功保存 3 条记录！')).toBeVisible()
  await expect(input(page)).toHaveValue('')
  await expect(dayRecords(page)).toHaveCount(3)

  await page.reload()
  await expect(dayRecords(page)).toHaveCount(3)
  // The day canvas draws the day from its start.
  await expect(dayRecords(page).nth(2)).toContainText('14:00 – 15:00')
  await expect(dayRecords(page).nth(2)).toContainText('写周报')
  await expect(dayRecords(page).nth(0)).toContainText('#运动')
  await expect(input(page)).toHaveValue('')
})

test('an overlap the page holds is refused before any request; one only the service knows answers 409', async ({ page, request }) => {
  const token = (await freshAccountSession(request, 'capture')).token
  await openHome(page, token)
  await input(page).fill('08:00-09:00 晨跑 #运动')
  await page.getByTestId('memo-save').click()
  await expect(dayRecords(page)).toHaveCount(1)

  const batches: string[] = []
  page.on('request', (req) => {
    if (req.method() === 'POST' && req.url().endsWith('/api/records/batch')) batches.push(req.url())
  })
  await input(page).fill('08:30-09:30 早餐')
  await input(page).press('Enter')
  await expect(page.getByText('该时间段已经录入，请不要重复录入')).toBeVisible()
  expect(batches).toEqual([])

  // Another device records 12:00-13:00 while this page is open.
  const created = await request.post(`${SERVICE}/api/records`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { startTime: `${DAY}T12:00:00+08:00`, endTime: `${DAY}T13:00:00+08:00`, content: '午饭' },
  })
  expect(created.status()).toBe(201)
  await input(page).fill('12:30-13:30 午休')
  await input(page).press('Enter')
  await expect(page.getByText('该时间段与已有记录重叠，请调整时间')).toBeVisible()
  expect(batches).toHaveLength(1)
  await expect(input(page)).toHaveValue('12:30-13:30 午休')
})

test('a save the service fails keeps the typed text, also across a reload', async ({ page, request }) => {
  const token = (await freshAccountSession(request, 'capture')).token
  await openHome(page, token)
  // Scoped to this account: other tests save batches at the same time.
  const fault = await request.post(`${SERVICE}/__dev/faults`, {
    data: { method: 'POST', path: '/records/batch', status: 500, body: { success: false, message: '服务暂时不可用' }, times: 1, token },
  })
  expect(fault.ok()).toBe(true)

  await input(page).fill(THREE_LINES)
  await page.getByTestId('memo-save').click()
  await expect(page.getByText('服务暂时不可用')).toBeVisible()
  await expect(input(page)).toHaveValue(THREE_LINES)
  await expect(dayRecords(page)).toHaveCount(0)

  await page.reload()
  await expect(input(page)).toHaveValue(THREE_LINES)
  await expect(page.getByTestId('preview-row')).toHaveCount(3)

  await input(page).press('Enter')
  await expect(page.getByText('成功保存 3 条记录！')).toBeVisible()
  await page.reload()
  await expect(dayRecords(page)).toHaveCount(3)
  await expect(input(page)).toHaveValue('')
})

/** The contents of the records the service holds for a Beijing day. */
async function storedContents(request: APIRequestContext, token: string, day: string): Promise<string[]> {
  const answer = await request.get(`${SERVICE}/api/records?startDate=${day}&endDate=${day}`, { headers: { Authorization: `Bearer ${token}` } })
  const body = (await answer.json()) as { data: { records: Array<{ content: string; startTime: string }> } }
  return body.data.records.map((r) => r.content).sort()
}

test('text typed while a slow save is pending stays; the refused line keeps its error', async ({ page, request }) => {
  const token = (await freshAccountSession(request, 'capture')).token
  await openHome(page, token)
  await injectFault(request, { method: 'POST', path: '/records/batch', delayMs: 3000, token })
  await input(page).fill('08:00-09:00 晨跑\n25小时 学习')
  await input(page).press('Enter')
  await expect(page.getByTestId('memo-save')).toBeDisabled()

  await input(page).press('Control+End')
  await input(page).press('Shift+Enter')
  await input(page).pressSequentially('10:00-11:00 开会')
  await expect(page.getByText('成功保存 1 条记录！')).toBeVisible({ timeout: 10_000 })
  await expect(input(page)).toHaveValue('25小时 学习\n10:00-11:00 开会')
  await expect(page.getByTestId('preview-row').first()).toContainText('时长不能超过24小时')
  await expect(dayRecords(page)).toHaveCount(1)
})

test('a batch stored but answered with a dropped connection is not stored again by the retry', async ({ page, request }) => {
  const token = (await freshAccountSession(request, 'capture')).token
  await openHome(page, token)
  await injectFault(request, { method: 'POST', path: '/records/batch', delayMs: 1500, dropAnswer: true, token })
  await input(page).fill('08:00-09:00 晨跑\n09:30-10:30 读书')
  await input(page).press('Enter')
  // Typed while the lost batch is on its way, slowly enough that its outcome lands in the middle of the line.
  await input(page).press('Control+End')
  await input(page).press('Shift+Enter')
  await input(page).pressSequentially('11:00-11:30 写作', { delay: 200 })

  await expect(page.getByText('网络中断前已保存 2 条记录')).toBeVisible({ timeout: 10_000 })
  await expect(input(page)).toHaveValue('11:00-11:30 写作')
  await expect(dayRecords(page)).toHaveCount(2)

  await input(page).press('Enter')
  await expect(page.getByText('成功保存 1 条记录！')).toBeVisible()
  await expect(input(page)).toHaveValue('')
  expect(await storedContents(request, token, DAY)).toEqual(['写作', '晨跑', '读书'])
})

test('a page left open past midnight saves on the new day', async ({ page, request }) => {
  const token = (await freshAccountSession(request, 'capture')).token
  await page.clock.install({ time: new Date('2026-03-10T23:59:00+08:00') })
  await page.goto(`/app?token=${encodeURIComponent(token)}&source=ios`)
  await expect(page).toHaveURL('/app')
  const day = page.getByTestId('day-list')
  await expect(day).toHaveAttribute('data-date', '2026-03-10')
  await expect(page.getByTestId('day-list')).toContainText('这一天还没有记录')

  await page.clock.fastForward('02:00')
  await expect(day).toHaveAttribute('data-date', '2026-03-11')
  await input(page).fill('00:10-00:40 看书')
  await input(page).press('Enter')
  await expect(page.getByText('成功保存 1 条记录！')).toBeVisible()
  await expect(dayRecords(page)).toHaveCount(1)
  expect(await storedContents(request, token, '2026-03-11')).toEqual(['看书'])
  expect(await storedContents(request, token, '2026-03-10')).toEqual([])
})

test("the home page reads the selected day's review", async ({ page, request }) => {
  const token = (await freshAccountSession(request, 'capture')).token
  const review = page.waitForResponse((r) => r.url().endsWith(`/api/daily-reviews/${DAY}`))
  await openHome(page, token)
  expect([200, 404]).toContain((await review).status())
})
