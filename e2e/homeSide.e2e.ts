import { expect, test, type Page } from '@playwright/test'
import { freshAccountSession, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

test.use({ timezoneId: 'Asia/Shanghai' })

const today = () => new Date().toLocaleDateString('sv-SE', { timeZone: 'Asia/Shanghai' })

async function seedRecord(request: Parameters<typeof freshAccountSession>[0], token: string): Promise<void> {
  const day = today()
  const made = await request.post(`${SERVICE}/api/records`, {
    headers: { Authorization: `Bearer ${token}` },
    data: {
      startTime: `${day}T00:10:00+08:00`, endTime: `${day}T00:40:00+08:00`, content: '读书',
      tags: ['学习'], hierarchicalTags: [{ primary: '学习', secondary: '英语', full: '学习/英语' }],
    },
  })
  expect(made.ok()).toBe(true)
}

/** A new account starts with the column hidden during its first week: the test shows it. */
async function openHome(page: Page, token: string): Promise<void> {
  await handOff(page, token, '/app')
  await expect(page.getByTestId('home-page')).toBeVisible()
  await expect(page.getByTestId('home-side')).toHaveCount(0)
  await page.getByTestId('home-side-toggle').click()
  await expect(page.getByTestId('home-side')).toBeVisible()
}

test('the summary column shows the day and the totals, and the tag cloud draws after a failed first load', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'side')
  await seedRecord(request, token)
  let failChunk = true
  await page.route(/initWordCloud-[\w-]+\.js$/, (route) => (failChunk ? ((failChunk = false), route.abort()) : route.continue()))
  await openHome(page, token)
  await expect(page.getByTestId('home-day-summary')).toContainText('30分钟')
  await expect(page.getByTestId('home-day-summary')).toContainText('学习')
  await expect(page.getByTestId('home-totals')).toContainText('累计 1 条')

  await page.getByTestId('home-totals').getByRole('button', { name: /个标签/ }).click()
  const cloud = page.getByTestId('tag-cloud')
  await expect(cloud.getByText('词云加载失败')).toBeVisible()
  await cloud.getByRole('button', { name: '重试' }).click()
  await expect(page.getByTestId('tag-cloud-chart').locator('canvas, svg').first()).toBeVisible()
})

test("today's todos reload when another tab reports a todo change, and the column hides on request", async ({ page, context, request }) => {
  const { token } = await freshAccountSession(request, 'side')
  await openHome(page, token)
  const panel = page.getByTestId('home-today-todos')
  await expect(panel).toContainText('今天还没有待办')

  const made = await request.post(`${SERVICE}/api/todos`, {
    headers: { Authorization: `Bearer ${token}` }, data: { title: '写周报', status: 'pending', taskDate: today() },
  })
  expect(made.ok()).toBe(true)
  const other = await context.newPage()
  await other.goto('/login')
  await other.evaluate(() => new BroadcastChannel('brevana-todos-changed').postMessage('changed'))
  await expect(panel.getByRole('link', { name: '写周报' })).toBeVisible()

  await page.getByTestId('home-side-toggle').click()
  await expect(page.getByTestId('home-side')).toHaveCount(0)
  await page.reload()
  await expect(page.getByTestId('home-page')).toBeVisible()
  await expect(page.getByTestId('home-side')).toHaveCount(0)
})
