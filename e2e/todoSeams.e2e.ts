import { expect, test } from '@playwright/test'
import { freshAccountSession, SERVICE } from './support/devService'
import { createTodo, openTodoPage, shanghaiToday } from './support/todoPage'

test.use({ timezoneId: 'Asia/Shanghai' })

const shanghaiTomorrow = () => new Date(Date.now() + 32 * 3_600_000).toISOString().slice(0, 10)

test('a kanban card moves to tomorrow from its date menu', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'kanban-postpone')
  const id = await createTodo(request, token, { title: '写周报', taskDate: shanghaiToday() })
  await openTodoPage(page, token)
  await page.getByRole('button', { name: '看板视图' }).click()

  const card = page.locator(`.kanban-card[data-todo-id="${id}"]`)
  await card.getByLabel('更改日期').click()
  const menu = card.getByRole('menu')
  // Today is the card's own day, so it is not offered.
  await expect(menu.getByRole('menuitem')).toHaveText(['移到明天', '移到后天', '移到下周一', '选择其他日期…'])
  const moved = page.waitForRequest((r) => r.method() === 'PUT' && r.url().endsWith(`/api/todos/${id}/reschedule`))
  await menu.getByRole('menuitem', { name: '移到明天' }).click()
  expect((await moved).postDataJSON()).toMatchObject({ taskDate: shanghaiTomorrow() })
  await expect(card).toHaveCount(0)
})

test('"显示序号" numbers the list in outline form and is remembered', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'list-numbers')
  const parent = await createTodo(request, token, { title: '发布', taskDate: shanghaiToday() })
  await createTodo(request, token, { title: '写说明', taskDate: shanghaiToday(), parentId: parent })
  await openTodoPage(page, token)

  const numbers = page.locator('.todo-row__number')
  await expect(page.getByText('写说明')).toBeVisible()
  await expect(numbers).toHaveCount(0)
  await page.getByRole('switch', { name: '显示序号' }).check()
  await expect(numbers).toHaveText(['1', '1.1'])
  await page.reload()
  await expect(numbers).toHaveText(['1', '1.1'])
})

test('typing "#" in the quick entry completes a tag from the library', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'quick-completion')
  const saved = await request.put(`${SERVICE}/api/auth/profile`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { settings: { customTags: ['工作/方案', '生活'] } },
  })
  expect(saved.ok()).toBe(true)
  await openTodoPage(page, token)

  const box = page.getByTestId('todo-quick-entry')
  await box.fill('写方案 #方')
  const list = page.getByRole('listbox', { name: '选择标签' })
  await expect(list.getByRole('option')).toHaveText(['# 工作/方案'])
  await box.press('Enter')
  await expect(box).toHaveValue('写方案 #工作/方案 ')
  await expect(list).toBeHidden()
})

test('batch entry offers the account\'s frequent tags before the rest of the library', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'batch-tags')
  const headers = { Authorization: `Bearer ${token}` }
  const saved = await request.put(`${SERVICE}/api/auth/profile`, { headers, data: { settings: { customTags: ['阅读', '写作'] } } })
  expect(saved.ok()).toBe(true)
  // Used a week ago: frequent for the account, yet absent from today's records.
  const weekAgo = new Date(Date.now() + 8 * 3_600_000 - 7 * 86_400_000).toISOString().slice(0, 10)
  const record = await request.post(`${SERVICE}/api/records`, {
    headers,
    data: { startTime: `${weekAgo}T09:00:00+08:00`, endTime: `${weekAgo}T10:00:00+08:00`, content: '写提纲', tags: ['写作'] },
  })
  expect(record.status()).toBe(201)
  await openTodoPage(page, token)

  await page.getByTestId('todo-create-menu').click()
  await page.getByRole('menuitem', { name: '批量添加' }).click()
  await page.getByRole('textbox', { name: '批量任务' }).fill('写周报')
  await page.getByRole('button', { name: '按行生成预览' }).click()
  await expect(page.getByRole('group', { name: '选择标签（可多选）' }).getByRole('button')).toHaveText(['#写作', '#阅读'])
})
