import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { freshAccountSession, injectFault, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

test.use({ timezoneId: 'Asia/Shanghai' })

const DAY_MS = 86_400_000
const PLAN_GROUP = '计划'
const shanghaiDay = (offsetDays = 0) => new Date(Date.now() + 8 * 3_600_000 + offsetDays * DAY_MS).toISOString().slice(0, 10)

async function createTodo(request: APIRequestContext, token: string, body: Record<string, unknown>): Promise<{ id: number }> {
  const answer = await request.post(`${SERVICE}/api/todos`, { headers: { Authorization: `Bearer ${token}` }, data: body })
  expect(answer.ok(), await answer.text()).toBe(true)
  return (await answer.json()).data
}

const putTo = (page: Page, id: number) => page.waitForRequest((r) => r.method() === 'PUT' && r.url().endsWith(`/api/todos/${id}`))

test('inbox: a quick entry assigned to tomorrow lands on tomorrow, 07:00 to 21:00', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'inbox-quick')
  await handOff(page, token, '/inbox')
  const box = page.getByLabel('加入收集箱')
  await box.fill('买菜')
  await box.press('Enter')
  await box.blur()
  const row = page.getByTestId('task-list-item').filter({ hasText: '买菜' })
  await expect(row).toHaveCount(1)

  const saved = page.waitForRequest((r) => r.method() === 'PUT' && /\/api\/todos\/\d+$/.test(r.url()))
  await row.getByRole('button', { name: '分配到明天' }).click()
  const tomorrow = shanghaiDay(1)
  expect((await saved).postDataJSON()).toEqual({
    taskDate: tomorrow,
    plannedStartTime: `${tomorrow}T07:00:00`,
    plannedEndTime: `${tomorrow}T21:00:00`,
  })
  await expect(row).toHaveCount(0)
  const day = await request.get(`${SERVICE}/api/todos`, { headers: { Authorization: `Bearer ${token}` }, params: { taskDate: tomorrow } })
  expect((await day.json()).data.map((t: { title: string }) => t.title)).toEqual(['买菜'])
})

test('inbox: without a native picker the date dialog assigns the confirmed day and refuses a past one', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'inbox-date-dialog')
  const todo = await createTodo(request, token, { title: '待定', taskDate: null })
  await page.addInitScript(() => {
    delete (HTMLInputElement.prototype as { showPicker?: unknown }).showPicker
  })
  await handOff(page, token, '/inbox')
  let writes = 0
  page.on('request', (r) => void (r.method() === 'PUT' && r.url().endsWith(`/api/todos/${todo.id}`) && writes++))
  await page.locator(`[data-inbox-id="${todo.id}"]`).getByRole('button', { name: '选择日期' }).click()
  const dialog = page.getByRole('dialog', { name: '批量分配到日期' })
  const field = dialog.locator('input[type="date"]')
  await expect(field).toBeFocused()
  await field.fill(shanghaiDay(-1))
  await dialog.getByRole('button', { name: '分配到选定日期' }).click()
  await expect(dialog).toContainText('不能选择今天之前的日期')
  expect(writes).toBe(0)

  const day = shanghaiDay(3)
  const saved = putTo(page, todo.id)
  await field.fill(day)
  await field.press('Enter')
  expect((await saved).postDataJSON()).toMatchObject({ taskDate: day })
  await expect(dialog).toHaveCount(0)
})

test('inbox: moving the only inbox sub-task moves its parent too', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'inbox-parent')
  const parent = await createTodo(request, token, { title: '搬家', taskDate: null })
  const child = await createTodo(request, token, { title: '打包', taskDate: null, parentId: parent.id })
  await handOff(page, token, '/inbox')
  const parentWrite = putTo(page, parent.id)
  await page.locator(`[data-inbox-id="${child.id}"]`).getByRole('button', { name: '分配到明天' }).click()
  expect((await parentWrite).postDataJSON()).toMatchObject({ taskDate: shanghaiDay(1) })
  await expect(page.getByText('收集箱是空的')).toBeVisible()
})

test('inbox: a note whose text or link title holds markup runs no script', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'inbox-markup')
  // The link formatter labels a Notion address with its URI-decoded page title.
  const notion = 'https://www.notion.so/%3Cimg%20src%3Dx%20onerror%3D__ran%3D1%3E-0123456789abcdef0123456789abcdef'
  await createTodo(request, token, { title: '链接', taskDate: null, description: `见 ${notion} 和 <img src=x onerror="window.__ran=1"><b>粗</b>` })
  await handOff(page, token, '/inbox')
  await page.getByRole('button', { name: '贴纸视图' }).click()
  const desc = page.locator('.inbox-note__desc')
  await expect(desc.locator('a.content-link')).toContainText('<img src=x onerror=__ran=1>')
  await expect(desc.locator('img')).toHaveCount(0)
  await expect(desc.locator('b')).toHaveCount(0)
  expect(await page.evaluate(() => (window as unknown as { __ran?: number }).__ran)).toBeUndefined()
})

test('week board: a card dropped on another day sends the computed body', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'week-drop')
  const today = shanghaiDay()
  const todo = await createTodo(request, token, {
    title: '写方案', taskDate: today, plannedStartTime: `${today}T09:00`, plannedEndTime: `${today}T10:00`,
  })
  await handOff(page, token, '/week')
  await expect(page.locator(`[data-card-id="${todo.id}"]`)).toBeVisible()
  const columns = page.locator('.week-day')
  const target = (await columns.evaluateAll((els, t) => els.map((e) => (e as HTMLElement).dataset.date!).filter((d) => d !== t), today))[0]!
  const saved = putTo(page, todo.id)
  await page.locator(`[data-card-id="${todo.id}"]`).dragTo(page.locator(`.week-day[data-date="${target}"]`))
  expect((await saved).postDataJSON()).toEqual({
    taskDate: target, plannedStartTime: `${target}T09:00`, plannedEndTime: `${target}T10:00`,
  })
})

test('calendar: a day with five todos shows three and "还有 2 项"', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'calendar')
  const today = shanghaiDay()
  for (const n of [1, 2, 3, 4, 5]) await createTodo(request, token, { title: `事项${n}`, taskDate: today })
  await handOff(page, token, '/todo-calendar')
  const cell = page.locator(`.todo-calendar__day[data-date="${today}"]`)
  await expect(cell.locator('.todo-calendar__todo')).toHaveCount(3)
  await expect(cell).toContainText('还有 2 项')
})

test('schedule: dragging 09:10 to 09:40 proposes 09:00 to 09:45', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'schedule')
  await handOff(page, token, '/todo?view=today')
  await page.getByRole('tab', { name: PLAN_GROUP, exact: true }).click()
  await page.getByRole('tab', { name: '时间安排' }).click()
  const column = page.locator('.schedule__column').first()
  await expect(column).toBeVisible()
  await column.evaluate((el) => el.closest('.schedule__grid')!.scrollTo(0, 500))
  const box = (await column.boundingBox())!
  const x = box.x + box.width / 2
  await page.mouse.move(x, box.y + 550)
  await page.mouse.down()
  await page.mouse.move(x, box.y + 580, { steps: 5 })
  await page.mouse.up()
  const dialog = page.getByRole('dialog', { name: '新增时间安排' })
  await expect(dialog.getByLabel('开始时间')).toHaveValue(/T09:00$/)
  await expect(dialog.getByLabel('结束时间')).toHaveValue(/T09:45$/)
})

test('completed: undoing an occurrence sends its day and no broadcast', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'completed')
  const day = shanghaiDay(-1)
  const series = await createTodo(request, token, { title: '晨跑', taskDate: shanghaiDay(-3), isRecurring: true, repeatDays: [] })
  await request.put(`${SERVICE}/api/todos/${series.id}`, {
    headers: { Authorization: `Bearer ${token}` }, data: { status: 'completed', viewDate: day },
  })
  await page.addInitScript(() => {
    const post = BroadcastChannel.prototype.postMessage
    ;(window as unknown as { __posts: unknown[] }).__posts = []
    BroadcastChannel.prototype.postMessage = function (this: BroadcastChannel, message: unknown) {
      if (this.name === 'brevana-todos-changed') (window as unknown as { __posts: unknown[] }).__posts.push(message)
      return post.call(this, message)
    }
  })
  await handOff(page, token, '/completed-tasks')
  const saved = putTo(page, series.id)
  await page.locator('.completed__item', { hasText: '晨跑' }).getByRole('button', { name: '撤回' }).click()
  expect((await saved).postDataJSON()).toEqual({ status: 'pending', completedAt: null, viewDate: day })
  await expect(page.locator('.completed__item', { hasText: '晨跑' })).toHaveCount(0)
  expect(await page.evaluate(() => (window as unknown as { __posts: unknown[] }).__posts)).toEqual([])
})

async function openSchedule(page: Page, token: string): Promise<void> {
  await handOff(page, token, '/todo?view=today')
  await page.getByRole('tab', { name: PLAN_GROUP, exact: true }).click()
  await page.getByRole('tab', { name: '时间安排' }).click()
  await expect(page.locator('.schedule__column').first()).toBeVisible()
}

async function dragBy(page: Page, selector: string, dy: number): Promise<void> {
  const box = (await page.locator(selector).boundingBox())!
  const x = box.x + box.width / 2
  await page.mouse.move(x, box.y + 10)
  await page.mouse.down()
  await page.mouse.move(x, box.y + 10 + dy / 2, { steps: 4 })
  await page.mouse.move(x, box.y + 10 + dy, { steps: 4 })
  await page.mouse.up()
}

test('schedule: a one-hour block dragged past midnight saves 23:00 to 24:00 and drags again', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'schedule-midnight')
  const today = shanghaiDay()
  const todo = await createTodo(request, token, {
    title: '夜读', taskDate: today, plannedStartTime: `${today}T21:00`, plannedEndTime: `${today}T22:00`,
  })
  await openSchedule(page, token)
  await page.locator('.schedule__grid').evaluate((el) => el.scrollTo(0, 1440))
  const block = `[data-block="${todo.id}-primary"]`
  const primaryPut = () => page.waitForRequest((r) => r.method() === 'PUT' && r.url().endsWith(`/todos/${todo.id}/schedule-blocks/primary`))

  let saved = primaryPut()
  await dragBy(page, block, 240)
  const midnight = new Date(Date.parse(`${today}T00:00:00+08:00`))
  const at = (hours: number) => new Date(midnight.getTime() + hours * 3_600_000).toISOString()
  expect((await saved).postDataJSON()).toEqual({ taskDate: today, startTime: at(23), endTime: at(24) })
  await expect(page.locator(block)).toContainText('23:00–24:00')
  await expect(page.locator('.schedule__grid.disabled')).toHaveCount(0)

  saved = primaryPut()
  await dragBy(page, block, -60)
  expect((await saved).postDataJSON()).toEqual({ taskDate: today, startTime: at(22), endTime: at(23) })
})

test('schedule: a failed block save puts the block back and "重试" saves it', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'schedule-retry')
  const today = shanghaiDay()
  const todo = await createTodo(request, token, {
    title: '复盘', taskDate: today, plannedStartTime: `${today}T21:00`, plannedEndTime: `${today}T22:00`,
  })
  await openSchedule(page, token)
  await page.locator('.schedule__grid').evaluate((el) => el.scrollTo(0, 1200))
  const block = page.locator(`[data-block="${todo.id}-primary"]`)
  await expect(block).toContainText('21:00–22:00')
  await injectFault(request, { method: 'PUT', path: `/todos/${todo.id}/schedule-blocks/primary`, status: 500, body: { success: false, message: '服务忙' }, token })

  await dragBy(page, `[data-block="${todo.id}-primary"]`, 60)
  const failure = page.getByRole('alert').filter({ hasText: '服务忙' })
  await expect(failure).toBeVisible()
  await expect(block).toContainText('21:00–22:00')

  const saved = page.waitForRequest((r) => r.method() === 'PUT' && r.url().endsWith(`/todos/${todo.id}/schedule-blocks/primary`))
  await failure.getByRole('button', { name: '重试' }).click()
  const at = (hours: number) => new Date(Date.parse(`${today}T00:00:00+08:00`) + hours * 3_600_000).toISOString()
  expect((await saved).postDataJSON()).toEqual({ taskDate: today, startTime: at(22), endTime: at(23) })
  await expect(block).toContainText('22:00–23:00')
  await expect(failure).toHaveCount(0)
})

test('schedule: the now line follows the clock', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'schedule-clock')
  await page.clock.install({ time: new Date(`${shanghaiDay()}T10:00:30+08:00`) })
  await openSchedule(page, token)
  const now = page.locator('.schedule__now')
  await expect(now).toHaveAttribute('aria-label', '当前时间 10:00')
  await page.clock.runFor(60_000)
  await expect(now).toHaveAttribute('aria-label', '当前时间 10:01')
})

test('schedule: a todo of today planned only on a past day is listed as waiting for a new time', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'schedule-reschedule')
  const [today, yesterday] = [shanghaiDay(), shanghaiDay(-1)]
  await createTodo(request, token, { title: '补交', taskDate: today, plannedStartTime: `${yesterday}T09:00`, plannedEndTime: `${yesterday}T10:00` })
  await createTodo(request, token, { title: '准时', taskDate: today, plannedStartTime: `${today}T09:00`, plannedEndTime: `${today}T10:00` })
  await openSchedule(page, token)
  await expect(page.locator('.schedule__candidate', { hasText: '补交' }).locator('.schedule__reschedule')).toHaveText('待重新安排')
  await expect(page.locator('.schedule__candidate', { hasText: '准时' }).locator('.schedule__reschedule')).toHaveCount(0)
})

test('inbox: "设标签" keeps a todo that already has 10 tags selected', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'inbox-tags')
  const profile = await request.put(`${SERVICE}/api/auth/profile`, {
    headers: { Authorization: `Bearer ${token}` }, data: { settings: { customTags: ['学习'] } },
  })
  expect(profile.ok()).toBe(true)
  const full = await createTodo(request, token, { title: '满标签', taskDate: null, tags: Array.from({ length: 10 }, (_, i) => `t${i}`) })
  const plain = await createTodo(request, token, { title: '无标签', taskDate: null })
  await handOff(page, token, '/inbox')
  for (const id of [full.id, plain.id]) await page.locator(`[data-inbox-id="${id}"]`).getByLabel('选择').check()

  const alerted = new Promise<string>((resolve) => page.once('dialog', (d) => (resolve(d.message()), void d.accept())))
  const tagged = putTo(page, plain.id)
  await page.getByRole('button', { name: '设标签' }).click()
  await page.getByRole('option', { name: '学习' }).click()
  expect((await tagged).postDataJSON()).toEqual({ tags: ['学习'], tag: '学习' })
  expect(await alerted).toBe('1 项未能设置标签，已保留选中项，请重试。')
  await expect(page.getByText('已选 1 项')).toBeVisible()
  await expect(page.locator(`[data-inbox-id="${full.id}"]`)).toHaveClass(/selected/)
})

test('inbox list: an inline sub-task carries its parent\'s tags, category and place', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'inbox-subtask')
  const parent = await createTodo(request, token, { title: '装修', taskDate: null, tags: ['生活/家'], categoryId: 2 })
  await handOff(page, token, '/inbox')
  await page.locator(`[data-inbox-id="${parent.id}"]`).getByRole('button', { name: '添加子任务' }).click()
  const created = page.waitForRequest((r) => r.method() === 'POST' && r.url().endsWith('/api/todos'))
  const box = page.getByPlaceholder('输入子任务名称，按回车保存...')
  await box.fill('选瓷砖')
  await box.press('Enter')
  expect((await created).postDataJSON()).toMatchObject({
    title: '选瓷砖', parentId: parent.id, level: 1, sortOrder: 0, status: 'pending', categoryId: 2, taskDate: null, tags: ['生活/家'], tag: '生活/家',
  })
  await expect(page.getByTestId('task-list-item').filter({ hasText: '选瓷砖' })).toHaveCount(1)
})

test('inbox: a bulk assignment whose writes fail says so once and clears the selection', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'inbox-bulk-fail')
  const ids = [(await createTodo(request, token, { title: '甲', taskDate: null })).id, (await createTodo(request, token, { title: '乙', taskDate: null })).id]
  await handOff(page, token, '/inbox')
  for (const id of ids) await page.locator(`[data-inbox-id="${id}"]`).getByLabel('选择').check()
  await injectFault(request, { method: 'PUT', path: '/todos/*', status: 500, token, times: 2 })
  const alerts: string[] = []
  page.on('dialog', (d) => void (alerts.push(d.message()), d.accept()))
  await page.locator('.inbox__selection').getByRole('button', { name: '明天', exact: true }).click()
  await expect(page.getByText('已选 2 项')).toHaveCount(0)
  await expect.poll(() => alerts).toEqual(['操作失败，请重试'])
  await expect(page.getByTestId('task-list-item')).toHaveCount(2)
})

test('inbox list: the status menu writes the chosen status and sub-tasks reorder by drag', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'inbox-rows')
  const parent = await createTodo(request, token, { title: '旅行', taskDate: null, sortOrder: 0 })
  const first = await createTodo(request, token, { title: '订票', taskDate: null, parentId: parent.id, level: 1, sortOrder: 0 })
  const second = await createTodo(request, token, { title: '订酒店', taskDate: null, parentId: parent.id, level: 1, sortOrder: 1 })
  await handOff(page, token, '/inbox')
  const row = page.locator(`[data-inbox-id="${parent.id}"]`)
  await expect(row).toBeVisible()

  const started = putTo(page, parent.id)
  await row.getByTestId('task-status').click()
  await row.getByRole('menuitemradio', { name: '进行中' }).click()
  expect((await started).postDataJSON()).toEqual({ status: 'in-progress' })
  await expect(row.getByTestId('task-status')).toHaveText('当前状态：进行中')

  const moved = page.waitForRequest((r) => r.method() === 'PUT' && r.url().endsWith(`/api/todos/${second.id}`))
  const from = (await page.locator(`[data-inbox-id="${second.id}"] .task-row__handle`).boundingBox())!
  const to = (await page.locator(`[data-inbox-id="${first.id}"]`).boundingBox())!
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2)
  await page.mouse.down()
  await page.mouse.move(from.x + 4, from.y - 6, { steps: 4 })
  await page.mouse.move(to.x + 20, to.y + 2, { steps: 12 })
  await page.mouse.up()
  expect((await moved).postDataJSON()).toEqual({ sortOrder: 0 })
})

const OWN_BATCH_PAGES: Array<[string, (page: Page) => Promise<void>]> = [
  ['/week', (page) => page.locator('.week-day__add').first().click()],
  ['/inbox', (page) => page.getByRole('button', { name: '新建任务' }).click()],
]
for (const [path, openEditor] of OWN_BATCH_PAGES) {
  test(`${path} page: the editor's batch entry opens the page's own batch dialog`, async ({ page, request }) => {
    const { token } = await freshAccountSession(request, `batch-${path.slice(1)}`)
    await handOff(page, token, path)
    await openEditor(page)
    await page.getByRole('button', { name: '批量添加' }).click()
    await expect(page.getByLabel('批量任务')).toBeVisible()
  })
}
