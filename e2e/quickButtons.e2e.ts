import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { freshAccountSession, injectFault, SERVICE } from './support/devService'

const DAY = '2026-03-10'

async function makeButton(request: APIRequestContext, token: string, data: Record<string, unknown>): Promise<number> {
  const answer = await request.post(`${SERVICE}/api/quick-buttons`, { headers: { Authorization: `Bearer ${token}` }, data })
  expect(answer.status()).toBe(201)
  return (await answer.json()).data.id
}

async function openHome(page: Page, token: string): Promise<void> {
  await page.goto(`/app?date=${DAY}&token=${encodeURIComponent(token)}&source=ios`)
  await expect(page).toHaveURL(`/app?date=${DAY}`)
  await expect(page.getByTestId('quick-buttons')).toBeVisible()
}

/** The page's own requests whose path matches, as method and path. */
function watchRequests(page: Page, path: RegExp): string[] {
  const seen: string[] = []
  page.on('request', (req) => {
    const url = new URL(req.url())
    if (path.test(url.pathname) && req.method() !== 'OPTIONS') seen.push(`${req.method()} ${url.pathname}`)
  })
  return seen
}

test.afterEach(async ({ request }, testInfo) => {
  if (testInfo.status !== testInfo.expectedStatus) await request.delete(`${SERVICE}/__dev/faults`)
})

test('a click records the preset range once and the record shows in the day; a second click answers 409', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'quick')
  const id = await makeButton(request, token, { name: '晨读', tags: ['学习'], startTime: '07:00', endTime: '07:45' })
  await openHome(page, token)
  const posts = watchRequests(page, /\/quick-buttons\/\d+\/record$/)
  const button = page.getByTestId(`quick-button-${id}`)
  await expect(button).toContainText('晨读')
  await expect(button).toContainText('45m')

  await button.click()
  await expect(page.getByTestId('quick-buttons-note')).toHaveText('记录已保存')
  await expect(page.getByTestId('day-record')).toHaveCount(1)
  await expect(page.getByTestId('day-record')).toContainText('晨读')
  expect(posts).toEqual([`POST /api/quick-buttons/${id}/record`])

  await button.click()
  await expect(page.getByTestId('quick-buttons-note')).toHaveText('该时间段已经录入，请不要重复录入')
  await expect(page.getByTestId('day-record')).toHaveCount(1)
})

test('a double click opens the editor and records nothing; a button without a range never records', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'quick')
  const timed = await makeButton(request, token, { name: '跑步', startTime: '18:00', endTime: '19:00' })
  const focus = await makeButton(request, token, { name: '写作', useTimeRange: false, sortOrder: 1 })
  await openHome(page, token)
  const posts = watchRequests(page, /\/quick-buttons\/\d+\/record$/)

  await page.getByTestId(`quick-button-${timed}`).dblclick()
  const editor = page.getByTestId('quick-button-editor')
  await expect(editor).toBeVisible()
  await expect(page.getByTestId('quick-button-name')).toHaveValue('跑步')
  await page.getByTestId('quick-button-name').fill('夜跑')
  await page.getByTestId('quick-button-save').click()
  await expect(page.getByTestId('quick-buttons-note')).toHaveText('快捷按钮已更新')
  await expect(page.getByTestId(`quick-button-${timed}`)).toContainText('夜跑')

  await page.getByTestId(`quick-button-${focus}`).click()
  await page.getByTestId(`quick-button-focus-${timed}`).click()
  // Well past the click wait: a record request would have gone out by now.
  await page.waitForTimeout(1000)
  expect(posts).toEqual([])
})

test('a new button is created from the add control with the chosen range', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'quick')
  await openHome(page, token)
  await page.getByTestId('quick-button-add').click()
  await page.getByTestId('quick-button-name').fill('午休')
  await page.getByTestId('quick-button-use-range').check()
  await page.getByTestId('quick-button-start').fill('23:30')
  await page.getByTestId('quick-button-end').fill('07:00')
  await page.getByTestId('quick-button-save').click()
  await expect(page.getByTestId('quick-buttons-note')).toHaveText('快捷按钮已创建')
  await expect(page.getByTestId('quick-buttons')).toContainText('7h30m')
  await page.getByTestId('quick-button-add').click()
  await page.keyboard.press('Escape')
  await expect(page.getByTestId('quick-button-editor')).toHaveCount(0)
  await expect(page.getByTestId('quick-button-add')).toBeFocused()
})

test('a reorder sends one PUT per button in turn; a failure says so and reloads the order', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'quick')
  const ids = [
    await makeButton(request, token, { name: '甲', sortOrder: 0 }),
    await makeButton(request, token, { name: '乙', sortOrder: 1 }),
    await makeButton(request, token, { name: '丙', sortOrder: 2 }),
  ]
  await openHome(page, token)
  const puts = watchRequests(page, /\/quick-buttons\/\d+$/)
  const names = page.locator('.quick-buttons__name')
  await expect(names).toHaveText(['甲', '乙', '丙'])

  await page.getByTestId(`quick-button-${ids[2]}`).dragTo(page.getByTestId(`quick-button-${ids[0]}`))
  await expect(page.getByTestId('quick-buttons-note')).toHaveText('排序已保存')
  await expect(names).toHaveText(['丙', '甲', '乙'])
  expect(puts).toEqual([ids[2], ids[0], ids[1]].map((id) => `PUT /api/quick-buttons/${id}`))

  await injectFault(request, { method: 'PUT', path: '/quick-buttons/*', status: 500, token, fromPage: true })
  await page.getByTestId(`quick-button-${ids[1]}`).dragTo(page.getByTestId(`quick-button-${ids[2]}`))
  await expect(page.getByTestId('quick-buttons-note')).toHaveText('排序保存失败')
  await expect(names).toHaveText(['丙', '甲', '乙'])
})

test('a user who hid the quick buttons opens the home page without them', async ({ page, request }) => {
  const token = (await freshAccountSession(request, 'qb-hidden')).token
  await makeButton(request, token, { name: '午休', startTime: '12:30', endTime: '13:00' })
  await page.addInitScript(() => localStorage.setItem('hideQuickButtons', 'true'))
  const listed = page.waitForResponse((r) => new URL(r.url()).pathname === '/api/quick-buttons' && r.request().method() === 'GET')
  await page.goto(`/app?date=${DAY}&token=${encodeURIComponent(token)}&source=ios`)
  await listed
  await expect(page.getByTestId('memo-input')).toBeVisible()
  await expect(page.getByTestId('quick-buttons')).toHaveCount(0)
})
