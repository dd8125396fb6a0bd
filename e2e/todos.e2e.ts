import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { freshAccountSession, SERVICE } from './support/devService'
import { handOff } from './support/handOff'
import { todoNoticeListener } from './support/todoNotices'

/** The user's today on the UTC+8 clock, the zone fresh accounts start in. */
const beijingToday = () => new Date(Date.now() + 8 * 3_600_000).toISOString().slice(0, 10)

async function api(request: APIRequestContext, token: string, method: 'POST' | 'PUT' | 'GET', path: string, data?: unknown) {
  const answer = await request.fetch(`${SERVICE}/api${path}`, { method, data, headers: { Authorization: `Bearer ${token}` } })
  expect(answer.ok(), await answer.text()).toBe(true)
  return (await answer.json()).data
}

async function openTodo(page: Page, token: string, query: string): Promise<void> {
  const loaded = page.waitForResponse((r) => r.url().includes('/api/todos?taskDate=') && !r.url().includes('taskDate=null'))
  await handOff(page, token, `/todo?${query}`)
  await loaded
}

const group = (page: Page, status: string) => page.locator(`[data-testid="todo-group"][data-status="${status}"]`)

test('quick entry lists the new todo under 未开始', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'todo-quick')
  await openTodo(page, token, 'view=today')
  await page.getByTestId('todo-quick-entry').fill('写方案')
  await page.getByTestId('todo-quick-entry').press('Enter')
  await expect(group(page, 'pending')).toContainText('未开始')
  await expect(group(page, 'pending').getByTestId('todo-row')).toContainText('写方案')
  await expect(page.getByTestId('todo-quick-entry')).toHaveValue('')
})

test('a write in one page reaches the other page once, with no listener left in the writing page', async ({ context, request }) => {
  const { token } = await freshAccountSession(request, 'todo-notice')
  const writer = await context.newPage()
  await openTodo(writer, token, 'view=today')
  const other = await todoNoticeListener(context)
  for (const title of ['一', '二']) {
    await writer.getByTestId('todo-quick-entry').fill(title)
    await writer.getByTestId('todo-quick-entry').press('Enter')
    await expect(writer.getByTestId('todo-row').filter({ hasText: title })).toBeVisible()
  }
  await expect.poll(() => other.heard()).toEqual(['changed', 'changed'])
})

test('completing a recurring occurrence sends the viewed day', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'todo-recurring')
  const today = beijingToday()
  const series = await api(request, token, 'POST', '/todos', { title: '每日复盘', taskDate: today, isRecurring: true, repeatDays: [] })
  await openTodo(page, token, 'view=today')
  const sent = page.waitForRequest((r) => r.method() === 'PUT' && r.url().endsWith(`/api/todos/${series.id}`))
  await page.getByTestId('todo-row').filter({ hasText: '每日复盘' }).getByTestId('todo-row-check').check()
  expect((await sent).postDataJSON()).toMatchObject({ status: 'completed', viewDate: today })
  await expect(group(page, 'completed')).toContainText('每日复盘')
})

test('editing a completed todo keeps its completion time', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'todo-completed')
  const day = '2026-03-10'
  const completedAt = '2026-03-10T02:00:00.000Z'
  const todo = await api(request, token, 'POST', '/todos', { title: '旧任务', taskDate: day, status: 'completed', progress: 100, completedAt })
  await openTodo(page, token, `date=${day}`)
  await page.getByTestId('todo-row').filter({ hasText: '旧任务' }).locator('.todo-row__main').click()
  await page.getByTestId('task-detail-panel').getByRole('button', { name: '更多' }).click()
  await page.getByRole('button', { name: '更多编辑（描述、便签颜色与全部属性）' }).click()
  await page.getByTestId('todo-modal-title').fill('旧任务（改错字）')
  const saved = page.waitForResponse((r) => r.request().method() === 'PUT' && r.url().endsWith(`/api/todos/${todo.id}`))
  await page.getByTestId('todo-modal-submit').click()
  await saved
  const all = await api(request, token, 'GET', '/todos')
  expect(all.find((t: { id: number }) => t.id === todo.id)).toMatchObject({ title: '旧任务（改错字）', completedAt })
})

test('a stored default of the week board sends /todo to /week, unless the address asks for today', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'todo-default')
  await handOff(page, token, '/help')
  await page.evaluate(() => localStorage.setItem('todo_default_view', 'week'))
  await page.goto('/todo')
  await expect(page).toHaveURL('/week')
  await page.goto('/todo?view=today')
  await expect(page.getByTestId('todo-view')).toBeVisible()
  await expect(page).toHaveURL('/todo?view=today')
})

for (const [zone, start, end] of [
  ['Asia/Shanghai', '2026-03-10T22:00', '2026-03-11T02:00'],
  // 22:00 to 02:00 in Paris (UTC+1 in March) on the UTC+8 clock.
  ['Europe/Paris', '2026-03-11T05:00', '2026-03-11T09:00'],
] as const) {
  test(`a todo from 22:00 to 02:00 shows on both days in ${zone}`, async ({ page, request }) => {
    const { token } = await freshAccountSession(request, 'todo-night')
    await api(request, token, 'PUT', '/auth/profile', { settings: { timezone: zone } })
    await api(request, token, 'POST', '/todos', { title: '夜间部署', taskDate: '2026-03-10', plannedStartTime: start, plannedEndTime: end })
    for (const day of ['2026-03-10', '2026-03-11']) {
      await openTodo(page, token, `date=${day}`)
      await expect(page.getByTestId('todo-row').filter({ hasText: '夜间部署' })).toBeVisible()
    }
    await openTodo(page, token, 'date=2026-03-12')
    await expect(page.getByTestId('todo-list')).not.toContainText('夜间部署')
  })
}

test('postponing a todo moves its open sub-tasks; deleting asks first', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'todo-move')
  const day = '2026-03-10'
  const parent = await api(request, token, 'POST', '/todos', { title: '搬家', taskDate: day })
  await api(request, token, 'POST', '/todos', { title: '打包', taskDate: day, parentId: parent.id })
  await openTodo(page, token, `date=${day}`)
  const row = page.getByTestId('todo-row').filter({ hasText: '搬家' })
  await row.getByTestId('todo-row-date').click()
  await row.getByRole('menuitem', { name: '选择其他日期…' }).click()
  await page.getByTestId('todo-date-pick').getByRole('button', { name: '20', exact: true }).click()
  await expect(page.getByText('已移到 2026-03-20')).toBeVisible()
  await expect(page.getByTestId('todo-list')).not.toContainText('搬家')
  const moved = await api(request, token, 'GET', '/todos?taskDate=2026-03-20')
  expect(moved.map((t: { title: string }) => t.title).sort()).toEqual(['打包', '搬家'])

  await openTodo(page, token, 'date=2026-03-20')
  const again = page.getByTestId('todo-row').filter({ hasText: '搬家' })
  await again.getByTestId('todo-row-more').click()
  await again.getByTestId('todo-row-delete').click()
  await expect(page.getByTestId('todo-delete-dialog')).toContainText('确定要删除待办"搬家"吗？')
  await page.getByTestId('todo-delete-confirm').click()
  await expect(page.getByTestId('todo-list')).not.toContainText('搬家')
  expect(await api(request, token, 'GET', '/todos')).toEqual([])
})
