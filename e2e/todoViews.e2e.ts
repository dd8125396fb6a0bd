import { expect, test } from '@playwright/test'
import { freshAccountSession, SERVICE } from './support/devService'
import { createTodo, openTodoPage, shanghaiToday } from './support/todoPage'

test.use({ timezoneId: 'Asia/Shanghai' })

test('a completed card dragged to "进行中" is saved with progress 50', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'kanban')
  const id = await createTodo(request, token, {
    title: '整理周报',
    taskDate: shanghaiToday(),
    status: 'completed',
    progress: 100,
    completedAt: new Date().toISOString(),
  })
  await openTodoPage(page, token)
  await page.getByRole('button', { name: '看板视图' }).click()

  const card = page.locator(`.kanban-card[data-todo-id="${id}"]`)
  const target = page.locator('.todo-kanban__cards[data-status="in-progress"]')
  await expect(page.locator('.todo-kanban__cards[data-status="completed"]').locator(card)).toBeVisible()

  const saved = page.waitForRequest((r) => r.method() === 'PUT' && r.url().endsWith(`/api/todos/${id}`))
  const from = (await card.boundingBox())!
  const to = (await target.boundingBox())!
  await page.mouse.move(from.x + from.width / 2, from.y + 12)
  await page.mouse.down()
  await page.mouse.move(from.x + from.width / 2 + 20, from.y + 30, { steps: 5 })
  await page.mouse.move(to.x + to.width / 2, to.y + 30, { steps: 15 })
  await page.mouse.up()

  expect((await saved).postDataJSON()).toMatchObject({ status: 'in-progress', progress: 50, completedAt: null })
  await expect(target.locator(card)).toBeVisible()
  const day = await request.get(`${SERVICE}/api/todos`, { headers: { Authorization: `Bearer ${token}` }, params: { taskDate: shanghaiToday() } })
  expect((await day.json()).data.find((t: { id: number }) => t.id === id)).toMatchObject({ status: 'in-progress', progress: 50 })
})

test('a search hit opens its day with the todo highlighted', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'search')
  const today = shanghaiToday()
  const id = await createTodo(request, token, { title: 'A&B 季度复盘', taskDate: today })
  await openTodoPage(page, token)

  await page.getByRole('button', { name: '搜索待办' }).click()
  await page.getByRole('searchbox', { name: '搜索任务' }).fill('a&b')
  const hit = page.getByTestId('search-hit')
  await expect(hit).toHaveCount(1)
  await expect(hit.locator('mark')).toHaveText('A&B')
  await hit.click()

  await expect(page).toHaveURL(new RegExp(`/todo\\?.*highlight=${id}`))
  const url = new URL(page.url())
  expect(url.searchParams.get('date')).toBe(today)
  await expect(page.getByRole('dialog', { name: '搜索待办 / 时间记录' })).toHaveCount(0)
})

test('the CSV export of this week downloads "本周待办-{today}.csv"', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'export')
  const today = shanghaiToday()
  await createTodo(request, token, { title: '写 "年终" 总结', taskDate: today, tags: ['工作'] })
  await openTodoPage(page, token)

  await page.getByRole('button', { name: '更多' }).click()
  await page.getByRole('menuitem', { name: /导出待办/ }).click()
  const dialog = page.getByRole('dialog', { name: '导出待办' })
  await dialog.getByLabel('本周').check()
  await dialog.getByLabel('CSV').check()
  const download = page.waitForEvent('download')
  await dialog.getByRole('button', { name: '导出', exact: true }).click()

  const file = await download
  expect(file.suggestedFilename()).toBe(`本周待办-${today}.csv`)
  const text = await (await file.createReadStream()).toArray().then((chunks) => Buffer.concat(chunks).toString('utf8'))
  expect(text.startsWith('\uFEFF任务,状态,日期,优先级,标签,完成时间\n')).toBe(true)
  expect(text).toContain(`"写 ""年终"" 总结",待开始,${today},2,"工作",`)
  await expect(page.getByText('导出成功')).toBeVisible()
})

test('batch entry by lines creates each todo once, list marks removed', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'batch')
  await openTodoPage(page, token)

  await page.getByTestId('todo-create-menu').click()
  await page.getByRole('menuitem', { name: '批量添加' }).click()
  await page.getByRole('textbox', { name: '批量任务' }).fill('1. 写周报\n- [ ] 买菜\n（1） 复盘')
  await page.getByRole('button', { name: '按行生成预览' }).click()
  await expect(page.getByText('确认并完善')).toBeVisible()
  for (const [i, title] of ['写周报', '买菜', '复盘'].entries()) {
    await expect(page.getByRole('textbox', { name: `第 ${i + 1} 项标题` })).toHaveValue(title)
  }

  await page.getByRole('button', { name: '创建 3 项' }).click()
  await expect(page.getByText('批量待办已创建')).toBeVisible()
  await expect(page.getByText('成功 3，失败 0')).toBeVisible()
  await page.getByRole('button', { name: '完成' }).click()
  await expect(page.getByTestId('todo-list')).toContainText('复盘')

  const day = await request.get(`${SERVICE}/api/todos`, { headers: { Authorization: `Bearer ${token}` }, params: { taskDate: shanghaiToday() } })
  expect((await day.json()).data.map((t: { title: string }) => t.title).sort()).toEqual(['买菜', '写周报', '复盘'].sort())
})
