import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { freshAccountSession, injectFault, clearFaults, SERVICE } from './support/devService'

const DAY = '2026-03-10'

async function addRecord(request: APIRequestContext, token: string, body: Record<string, unknown>): Promise<number> {
  const answer = await request.post(`${SERVICE}/api/records`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { tags: [], hierarchicalTags: [], images: [], rating: 0, originalText: String(body.content ?? ''), ...body },
  })
  expect(answer.ok()).toBe(true)
  return (await answer.json()).data.id
}

async function open(page: Page, token: string, query: string): Promise<void> {
  await page.goto(`/app?${query}&token=${encodeURIComponent(token)}&source=ios`)
  await expect(page.getByTestId('timeline-view')).toBeVisible()
}

/** The day view shows the home page's day list until the timeline calendar is switched on. */
async function openDayCalendar(page: Page, token: string): Promise<void> {
  await open(page, token, `view=day&date=${DAY}`)
  await page.getByRole('button', { name: '视图与对照' }).click()
  await page.getByTestId('timeline-calendar-switch').check()
  await page.keyboard.press('Escape')
  await expect(page.getByTestId('timeline-calendar')).toBeVisible()
}

/** Bodies of the record updates the page sends. */
function updates(page: Page): Array<Record<string, unknown>> {
  const seen: Array<Record<string, unknown>> = []
  page.on('request', (r) => {
    if (r.method() === 'PUT' && /\/api\/records\/\d+$/.test(r.url())) seen.push(r.postDataJSON())
  })
  return seen
}

// Every fault here is used up by its request; one left by a failed test would hit another test's request.
test.afterEach(async ({ request }, testInfo) => {
  if (testInfo.status !== testInfo.expectedStatus) await clearFaults(request)
})

test('/timeline lands on /app in the list view, and a date chosen later keeps the view chosen since', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline')
  await page.goto(`/timeline?token=${encodeURIComponent(token)}&source=ios`)
  await expect(page).toHaveURL(/\/app\?.*view=list/)
  const timeline = page.getByTestId('timeline-view')
  await expect(timeline).toHaveAttribute('data-view', 'list')
  await page.getByTestId('timeline-switch-canvas').click()
  // A week back is never today, which the page would leave out of the address.
  await page.getByTestId('merged-header').locator('.merged-header__week > button').first().click()
  await expect(page).toHaveURL(/date=\d{4}-\d{2}-\d{2}/)
  await expect(timeline).toHaveAttribute('data-view', 'day')
})

test('the calendar query opens the week of the date', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline')
  await open(page, token, `view=calendar&calendarType=week&date=${DAY}`)
  await expect(page.getByTestId('calendar-title')).toContainText('2026年3月 第11周 (3/8 - 3/14)')
  await expect(page.getByTestId('timeline-title')).toHaveText('2026年3月 第11周')
  await expect(page.getByTestId('calendar-column')).toHaveCount(7)
})

test("a month's day number opens that day in the day calendar", async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline')
  await open(page, token, `view=calendar&calendarType=month&date=${DAY}`)
  await page.getByTestId('calendar-month').locator('[data-date="2026-03-12"] .timeline-calendar__day-number').click()
  await expect(page.getByTestId('calendar-title')).toHaveText('2026年3月12日 星期四')
  await expect(page.getByTestId('timeline-view')).toHaveAttribute('data-view', 'day')
})

test('an unchanged save sends the flat and the path tag and no times; an end-only edit omits the start', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline')
  await addRecord(request, token, {
    startTime: `${DAY}T09:00:00+08:00`, endTime: `${DAY}T10:00:00+08:00`, content: '周会 #工作/会议',
    tags: ['工作'], hierarchicalTags: [{ primary: '工作', secondary: '会议', full: '工作/会议' }],
  })
  const sent = updates(page)
  await openDayCalendar(page, token)
  await page.getByTestId('calendar-record').dblclick()
  await expect(page.getByTestId('record-edit-chip')).toHaveText(['#工作/会议'])
  await page.getByTestId('record-edit-save').click()
  // The new path is learned into the registry on the way.
  await expect(page.getByText('记录更新成功，并学习了 2 个新标签！')).toBeVisible()
  expect(sent[0]).toMatchObject({ tags: ['工作'], hierarchicalTags: [{ full: '工作/会议' }] })
  expect(sent[0]).not.toHaveProperty('startTime')
  expect(sent[0]).not.toHaveProperty('endTime')

  await page.getByTestId('calendar-record').dblclick()
  await page.getByTestId('record-edit-end').fill(`${DAY}T10:30`)
  await page.getByTestId('record-edit-save').click()
  await expect.poll(() => sent.length).toBe(2)
  expect(sent[1]!.endTime).toBe('2026-03-10T02:30:00.000Z')
  expect(sent[1]).not.toHaveProperty('startTime')
})

test('a 409 on save shows the overlap text in the timeline', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline')
  await addRecord(request, token, { startTime: `${DAY}T09:00:00+08:00`, endTime: `${DAY}T10:00:00+08:00`, content: '读书' })
  await openDayCalendar(page, token)
  await injectFault(request, { method: 'PUT', path: '/records/*', status: 409, body: { success: false, message: '与 08:00 的记录重叠' }, token })
  await page.getByTestId('calendar-record').dblclick()
  await page.getByTestId('record-edit-save').click()
  await expect(page.getByText('与 08:00 的记录重叠')).toBeVisible()
  await expect(page.getByTestId('record-edit')).toBeVisible()
})

test('a body drag saves the moved span and a drag back sends nothing', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline')
  await addRecord(request, token, { startTime: `${DAY}T09:00:00+08:00`, endTime: `${DAY}T10:00:00+08:00`, content: '读书' })
  const sent = updates(page)
  await openDayCalendar(page, token)
  const block = page.getByTestId('calendar-record')
  await block.scrollIntoViewIfNeeded()
  const box = (await block.boundingBox())!
  await page.mouse.move(box.x + box.width / 2, box.y + 30)
  await page.mouse.down()
  await page.mouse.move(box.x + box.width / 2, box.y + 30 + 20, { steps: 4 })
  await page.mouse.move(box.x + box.width / 2, box.y + 30, { steps: 4 })
  await page.mouse.up()
  await page.mouse.move(box.x + box.width / 2, box.y + 30)
  await page.mouse.down()
  await page.mouse.move(box.x + box.width / 2, box.y + 30 + 31, { steps: 4 })
  await page.mouse.up()
  await expect(page.getByText('任务移动成功！')).toBeVisible()
  expect(sent).toEqual([{ startTime: '2026-03-10T01:30:00.000Z', endTime: '2026-03-10T02:30:00.000Z' }])
})

test('a double click at 09:07 creates 新建日程 from 09:00 to 09:30; in compare mode nothing happens', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline')
  const created: Array<Record<string, unknown>> = []
  page.on('request', (r) => r.method() === 'POST' && r.url().endsWith('/api/records/batch') && created.push(r.postDataJSON()))
  await openDayCalendar(page, token)
  const column = page.getByTestId('calendar-column')
  await column.evaluate((el) => el.parentElement!.scrollTo(0, 400))
  const box = (await column.boundingBox())!
  await page.mouse.dblclick(box.x + 40, box.y + 547)
  await expect(page.getByText('已创建新日程')).toBeVisible()
  expect(created[0]).toMatchObject([{ content: "新建日程", startTime: "2026-03-10T01:00:00.000Z", endTime: "2026-03-10T01:30:00.000Z" }])

  await page.getByRole('button', { name: '视图与对照' }).click()
  await page.getByRole('button', { name: '对照', exact: true }).click()
  const compareBox = (await column.boundingBox())!
  await page.mouse.dblclick(compareBox.x + 40, compareBox.y + 700)
  await expect(page.getByTestId('calendar-record')).toHaveCount(1)
  expect(created).toHaveLength(1)
})

test('"desc" set in one page flips the list in another', async ({ page, context, request }) => {
  const { token } = await freshAccountSession(request, 'timeline')
  const today = new Date(Date.now() + 8 * 3_600_000).toISOString().slice(0, 10)
  await addRecord(request, token, { startTime: `${today}T00:10:00+08:00`, endTime: `${today}T00:20:00+08:00`, content: '早' })
  await addRecord(request, token, { startTime: `${today}T00:40:00+08:00`, endTime: `${today}T00:50:00+08:00`, content: '晚' })
  await open(page, token, 'view=list')
  const other = await context.newPage()
  await open(other, token, 'view=list')
  await expect(other.getByTestId('timeline-record').first()).toContainText('早')
  await page.getByTestId('time-order-toggle').click()
  await expect(other.getByTestId('timeline-record').first()).toContainText('晚')
})

test('a deleted record of last year leaves the list', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline')
  const lastYear = new Date(Date.now() + 8 * 3_600_000).getUTCFullYear() - 1
  await addRecord(request, token, { startTime: `${lastYear}-06-01T09:00:00+08:00`, endTime: `${lastYear}-06-01T10:00:00+08:00`, content: '旧事' })
  await open(page, token, 'view=list')
  await page.locator('[data-period="lastYear"]').click()
  await expect(page.getByTestId('timeline-record')).toHaveCount(1)
  page.once('dialog', (d) => void d.accept())
  await page.getByTestId('timeline-record-delete').click()
  await expect(page.getByText('记录已删除')).toBeVisible()
  await expect(page.getByTestId('timeline-record')).toHaveCount(0)
})

test('this week as Markdown downloads a ZIP, today one file; the day card is a 1080 px PNG', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline')
  const today = new Date(Date.now() + 8 * 3_600_000).toISOString().slice(0, 10)
  await addRecord(request, token, { startTime: `${today}T00:10:00+08:00`, endTime: `${today}T00:40:00+08:00`, content: '写作' })
  await open(page, token, 'view=list')
  // The list loads the history, which fills the year summary without opening the heat map.
  await expect(page.getByTestId('year-summary')).toContainText('近 12 个月 1 条 · 1h · 活跃 1 天')
  await page.locator('[data-period="week"]').click()
  let download = page.waitForEvent('download')
  await page.getByTestId('timeline-export-open').click()
  await page.getByTestId('export-markdown').click()
  expect((await download).suggestedFilename()).toMatch(/^本周完整报告-.*\.zip$/)

  await page.locator('[data-period="today"]').click()
  download = page.waitForEvent('download')
  await page.getByTestId('timeline-export-open').click()
  await page.getByTestId('export-markdown').click()
  expect((await download).suggestedFilename()).toMatch(/-时间记录与复盘\.markdown$/)

  download = page.waitForEvent('download')
  await page.getByTestId('timeline-export-open').click()
  await page.getByTestId('export-day').click()
  await page.getByTestId('timeline-card-download').click()
  const file = await download
  expect(file.suggestedFilename()).toBe(`溪笺时间轴_${today.replace(/-/g, '')}.png`)
  const stream = await file.createReadStream()
  const chunks: Buffer[] = []
  for await (const chunk of stream) chunks.push(chunk as Buffer)
  const png = Buffer.concat(chunks)
  expect(png.subarray(12, 16).toString('ascii')).toBe('IHDR')
  expect(png.readUInt32BE(16)).toBe(1080)
})

test('the home page opens the record editor from its day canvas, and a 409 there says "保存失败，请重试"', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'home-edit')
  await addRecord(request, token, { startTime: `${DAY}T09:00:00+08:00`, endTime: `${DAY}T10:00:00+08:00`, content: '读书' })
  const sent = updates(page)
  await open(page, token, `date=${DAY}`)
  await page.getByTestId('day-record').click()
  await page.getByTestId('record-edit-end').fill(`${DAY}T10:30`)
  await page.getByTestId('record-edit-save').click()
  await expect(page.getByText('记录更新成功！')).toBeVisible()
  expect(sent[0]).toMatchObject({ endTime: '2026-03-10T02:30:00.000Z' })
  await expect(page.getByTestId('day-record')).toContainText('10:30')

  await injectFault(request, { method: 'PUT', path: '/records/*', status: 409, body: { success: false, message: '与 08:00 的记录重叠' }, token })
  await page.getByTestId('day-record').click()
  await page.getByTestId('record-edit-save').click()
  await expect(page.getByText('保存失败，请重试')).toBeVisible()
  await expect(page.getByText('与 08:00 的记录重叠')).toHaveCount(0)
  await expect(page.getByTestId('record-edit')).toBeVisible()
})

test('full screen is switched from the view menu, and the zoom lives inside it', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline-full')
  await open(page, token, `view=day&date=${DAY}`)
  await page.getByRole('button', { name: '视图与对照' }).click()
  await page.getByTestId('timeline-full-switch').check()
  const calendar = page.getByTestId('timeline-calendar')
  await expect(calendar).toHaveClass(/is-full/)
  await calendar.getByRole('button', { name: '＋' }).click()
  await expect(calendar.getByText('110%')).toBeVisible()
  await page.getByTestId('calendar-exit-full').click()
  await expect(calendar).not.toHaveClass(/is-full/)
})

test('an edit keeps the focus timer as the source of an inbox todo\'s focus record; Escape closes the tag chooser first', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline-focus')
  // An inbox todo: none of the days shown holds it, so the editor must ask for the open todos itself.
  const made = await request.post(`${SERVICE}/api/todos`, { headers: { Authorization: `Bearer ${token}` }, data: { title: '写周报', status: 'in-progress' } })
  const todoId = (await made.json()).data.id
  await addRecord(request, token, { startTime: `${DAY}T09:00:00+08:00`, endTime: `${DAY}T10:00:00+08:00`, content: '待办：写周报', todoId })
  const sent = updates(page)
  await openDayCalendar(page, token)
  await page.getByTestId('calendar-record').dblclick()
  await expect(page.getByTestId('record-edit-todo')).toHaveValue(String(todoId))
  // Escape closes the tag chooser before the editor.
  await page.getByTestId('record-edit-add-tag').click()
  await expect(page.getByTestId('record-edit-chooser')).toBeVisible()
  await page.keyboard.press('Escape')
  await expect(page.getByTestId('record-edit-chooser')).toHaveCount(0)
  await expect(page.getByTestId('record-edit')).toBeVisible()
  await page.getByTestId('record-edit-save').click()
  await expect.poll(() => sent.length).toBe(1)
  expect(sent[0]).toMatchObject({ importSource: 'focus_timer', todoId })
})

// The smallest PNG: one transparent pixel.
const PIXEL_PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==', 'base64')

test('an uploaded picture shows from the service, opens in the preview and is saved with the record', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline-image')
  await addRecord(request, token, { startTime: `${DAY}T09:00:00+08:00`, endTime: `${DAY}T10:00:00+08:00`, content: '读书' })
  const sent = updates(page)
  await openDayCalendar(page, token)
  await page.getByTestId('calendar-record').dblclick()
  await page.getByRole('button', { name: '图片 · 关联任务 · 评分' }).click()
  await page.getByTestId('record-edit-upload').setInputFiles({ name: 'pixel.png', mimeType: 'image/png', buffer: PIXEL_PNG })
  await expect(page.getByText('成功上传 1 张图片')).toBeVisible()
  const thumb = page.getByTestId('record-edit-image').locator('img')
  await expect(thumb).toHaveAttribute('src', new RegExp(`^${SERVICE.replace(/\./g, '\\.')}/uploads/images/`))
  await expect.poll(() => thumb.evaluate((img: HTMLImageElement) => img.naturalWidth)).toBe(1)
  await page.getByTestId('record-edit-image').click()
  await expect(page.getByTestId('record-image-preview')).toBeVisible()
  await page.keyboard.press('Escape')
  await expect(page.getByTestId('record-image-preview')).toHaveCount(0)
  await page.getByTestId('record-edit-save').click()
  await expect.poll(() => sent.length).toBe(1)
  expect(sent[0]!.images).toEqual([expect.stringMatching(/^\/uploads\/images\/[0-9a-f]+\.png$/)])
})

test('Ctrl+K searches today; a literal keyword is marked, and a chosen row opens its day with the record highlighted', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline-search')
  const today = new Date(Date.now() + 8 * 3_600_000).toISOString().slice(0, 10)
  const id = await addRecord(request, token, { startTime: `${today}T00:10:00+08:00`, endTime: `${today}T00:40:00+08:00`, content: '读 a.b 书' })
  await addRecord(request, token, { startTime: `${today}T00:50:00+08:00`, endTime: `${today}T01:10:00+08:00`, content: '读 axb 书' })
  const asked = page.waitForRequest((r) => r.url().includes('/api/records/search'))
  await open(page, token, 'view=list')
  await page.keyboard.press('Control+k')
  const params = new URL((await asked).url()).searchParams
  expect([params.get('dateFrom'), params.get('dateTo'), params.get('limit')]).toEqual([today, today, '2000'])
  await expect(page.getByTestId('timeline-search-row')).toHaveCount(2)
  await page.getByTestId('timeline-search-input').fill('a.b')
  const row = page.getByTestId('timeline-search-row')
  await expect(row).toHaveCount(1)
  await expect(row.locator('mark')).toHaveText('a.b')
  await row.click()
  await expect(page.getByTestId('timeline-search')).toHaveCount(0)
  await expect(page).toHaveURL(new RegExp(`highlight=${id}`))
  await expect(page.getByTestId('timeline-view')).toHaveAttribute('data-view', 'day')
  await expect(page.locator(`[data-record-id="${id}"]`)).toHaveClass(/is-highlight/)
})

test('a plan made by a double click and then dragged goes out in the planned-time form', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline-plan')
  const bodies: Array<{ method: string; body: Record<string, unknown> }> = []
  page.on('request', (r) => {
    if (/\/api\/todos(\/\d+)?$/.test(new URL(r.url()).pathname) && ['POST', 'PUT'].includes(r.method())) bodies.push({ method: r.method(), body: r.postDataJSON() })
  })
  await openDayCalendar(page, token)
  await page.getByRole('button', { name: '视图与对照' }).click()
  await page.getByRole('button', { name: '待办', exact: true }).click()
  const column = page.getByTestId('calendar-column')
  await column.evaluate((el) => el.parentElement!.scrollTo(0, 400))
  const box = (await column.boundingBox())!
  await page.mouse.dblclick(box.x + 40, box.y + 547)
  await expect(page.getByTestId('todo-dialog-start')).toHaveValue('09:00')
  await expect(page.getByTestId('todo-dialog-end')).toHaveValue('09:30')
  await page.getByTestId('todo-dialog-title').fill('写周报')
  await page.getByTestId('todo-dialog-save').click()
  await expect(page.getByText('待办已创建')).toBeVisible()
  expect(bodies[0]).toEqual({ method: 'POST', body: expect.objectContaining({ title: '写周报', taskDate: DAY, plannedStartTime: `${DAY}T09:00`, plannedEndTime: `${DAY}T09:30`, status: 'pending' }) })

  const plan = page.getByTestId('calendar-plan')
  const planBox = (await plan.boundingBox())!
  await page.mouse.move(planBox.x + planBox.width / 2, planBox.y + 15)
  await page.mouse.down()
  await page.mouse.move(planBox.x + planBox.width / 2, planBox.y + 15 + 60, { steps: 4 })
  await page.mouse.up()
  await expect(page.getByText('计划时间移动成功！')).toBeVisible()
  expect(bodies[1]).toEqual({ method: 'PUT', body: { plannedStartTime: `${DAY}T10:00`, plannedEndTime: `${DAY}T10:30` } })
})

test('the AI comparison of a day shows its analysis as plain paragraphs, and a refusal as text', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline-ai')
  await addRecord(request, token, { startTime: `${DAY}T09:00:00+08:00`, endTime: `${DAY}T10:00:00+08:00`, content: '读书' })
  await openDayCalendar(page, token)
  await page.getByRole('button', { name: '视图与对照' }).click()
  await page.getByRole('button', { name: '对照', exact: true }).click()
  const asked = page.waitForRequest((r) => r.url().endsWith('/api/ai/calendar-comparison'))
  await page.getByTestId('ai-comparison-run').click()
  expect((await asked).postDataJSON()).toMatchObject({ viewType: 'day', dateLabel: '2026年3月10日', actualRecords: [{ content: '读书' }], plannedTodos: [] })
  const paragraphs = page.getByTestId('ai-comparison-paragraph')
  await expect(paragraphs.first()).toHaveText('2026年3月10日 计划与实际对照')
  await expect(paragraphs.nth(1)).toHaveText('当天共有 1 条实际记录、0 项计划。')

  await injectFault(request, { method: 'POST', path: '/ai/calendar-comparison', status: 429, body: { success: false, message: '<b>今日次数已用完</b>' }, token })
  await page.getByTestId('ai-comparison-run').click()
  await expect(page.getByTestId('ai-comparison').getByRole('alert')).toHaveText('<b>今日次数已用完</b>')
})

test('更多记录功能 opens the feature map as a dialog of 26 rows that Escape closes', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'timeline-map')
  await open(page, token, 'view=list')
  await page.getByTestId('merged-header').locator('summary', { hasText: '更多记录功能' }).click()
  await page.getByRole('button', { name: '功能去向' }).click()
  const map = page.getByTestId('feature-map')
  await expect(map.locator('tr')).toHaveCount(26)
  await expect(map.locator('tr').first()).toHaveText('搜索所有记录顶部搜索 → 列表结果，点击定位并高亮')
  await page.keyboard.press('Escape')
  await expect(map).toBeHidden()
})
