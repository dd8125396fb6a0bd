import { expect, test, type APIRequestContext } from '@playwright/test'
import { freshAccountSession, SERVICE } from './support/devService'

async function todoTitles(request: APIRequestContext, token: string): Promise<string[]> {
  const answer = await request.get(`${SERVICE}/api/todos/search`, { headers: { Authorization: `Bearer ${token}` }, params: { q: '周报' } })
  return ((await answer.json()).data.todos as { title: string }[]).map((t) => t.title)
}

test('「写周报 #工作」 offers the open todo 「写周报」 before creating another', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'focus-capture')
  const made = await request.post(`${SERVICE}/api/todos`, { headers: { Authorization: `Bearer ${token}` }, data: { title: '写周报', status: 'pending' } })
  expect(made.ok()).toBe(true)
  await page.goto(`/app?token=${encodeURIComponent(token)}&source=ios`)
  await page.getByTestId('home-mode-focus').click()
  await page.getByTestId('focus-capture-input').fill('写周报 #工作')
  await page.getByTestId('focus-capture-input').press('Enter')
  const matches = page.getByTestId('focus-capture-matches')
  await expect(matches).toContainText('找到相似的未完成待办，选择已有任务或明确新建，避免重复。')
  await expect(matches.locator('li')).toHaveText(['写周报专注这一条'])
  expect(await todoTitles(request, token)).toEqual(['写周报'])
})

test('an empty title is refused and Escape goes back to recording', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'focus-capture')
  await page.goto(`/app?token=${encodeURIComponent(token)}&source=ios`)
  await page.getByTestId('home-mode-focus').click()
  await page.getByTestId('focus-capture-input').fill('#工作')
  await page.getByTestId('focus-capture-start').click()
  await expect(page.getByTestId('focus-capture-message')).toHaveText('请写下一件要做的事')
  await page.getByTestId('focus-capture-input').press('Escape')
  await expect(page.getByTestId('memo-input')).toBeVisible()
})

test('a new focus title starts a focus on a new todo of that title', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'focus-capture')
  await page.goto(`/app?token=${encodeURIComponent(token)}&source=ios`)
  await page.getByTestId('home-mode-focus').click()
  await page.getByTestId('focus-capture-input').fill('读论文 #学习')
  await page.getByTestId('focus-capture-input').press('Enter')
  const dialog = page.locator('.bv-focus-dialog')
  await expect(dialog).toContainText('读论文来自待办')
  await expect(dialog.getByRole('button', { name: '结束并记录' })).toBeVisible()
  const answer = await request.get(`${SERVICE}/api/todos/search`, { headers: { Authorization: `Bearer ${token}` }, params: { q: '读论文' } })
  expect(((await answer.json()).data.todos as { title: string }[]).map((t) => t.title)).toEqual(['读论文'])
})

test('a quick button without a range opens the focus dialog on its name', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'focus-capture')
  const made = await request.post(`${SERVICE}/api/quick-buttons`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { name: '写作', useTimeRange: false },
  })
  expect(made.status()).toBe(201)
  await page.goto(`/app?token=${encodeURIComponent(token)}&source=ios`)
  await page.getByTestId(`quick-button-${(await made.json()).data.id}`).click()
  await expect(page.locator('.bv-focus-dialog')).toContainText('写作')
})
