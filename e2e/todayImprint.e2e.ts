import { expect, test, type APIRequestContext, type Page, type Request } from '@playwright/test'
import { freshAccountSession, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

const happened = (page: Page) => page.getByTestId('imprint-happened')

async function openToday(page: Page, request: APIRequestContext): Promise<{ token: string; today: string }> {
  const { token } = await freshAccountSession(request, 'imprint')
  await handOff(page, token, '/diary')
  await expect(happened(page)).toBeVisible()
  const today = (await page.locator('.today-side__day.is-today').getAttribute('data-day'))!
  return { token, today }
}

function sent(page: Page, method: string, pattern: RegExp): Request[] {
  const seen: Request[] = []
  page.on('request', (req) => {
    if (req.method() === method && pattern.test(new URL(req.url()).pathname)) seen.push(req)
  })
  return seen
}

test('the draft is kept over a reload', async ({ page, request }) => {
  await openToday(page, request)
  await happened(page).fill('早起跑步')
  await page.getByLabel('留下明天的一步').check()
  await page.getByTestId('imprint-next').fill('继续跑')
  await page.reload()
  await expect(happened(page)).toHaveValue('早起跑步')
  await expect(page.getByTestId('imprint-next')).toHaveValue('继续跑')
})

test('saving sends the escaped HTML, then titles the day by AI', async ({ page, request }) => {
  const { token, today } = await openToday(page, request)
  const reviewPuts = sent(page, 'PUT', /\/api\/daily-reviews\//)
  const generated = page.waitForRequest((r) => r.method() === 'POST' && r.url().endsWith(`/day-themes/${today}/generate-ai`))
  const themed = page.waitForRequest((r) => r.method() === 'PUT' && r.url().endsWith(`/day-themes/${today}`))
  await happened(page).fill('<b>写完</b> & "发布"\n第二行')
  await page.getByRole('button', { name: '保存今日印记' }).click()
  await expect(page.getByText('今日印记已保存')).toBeVisible()
  expect(reviewPuts[0]!.postDataJSON().content).toBe('<p>&lt;b&gt;写完&lt;/b&gt; &amp; &quot;发布&quot;<br>第二行</p>')
  await generated
  expect((await themed).postDataJSON()).toMatchObject({ is_ai_generated: true, level: 0 })
  await expect(page.getByText('AI 已为这篇印记生成标题')).toBeVisible()
  const theme = await (await request.get(`${SERVICE}/api/day-themes/${today}`, { headers: { Authorization: `Bearer ${token}` } })).json()
  expect(theme).toMatchObject({ is_ai_generated: true })
  expect(theme.theme).not.toBe('')
  await expect(page.getByTestId('imprint-kept')).toContainText('写完')
  await page.reload()
  await expect(happened(page)).toHaveCount(0)
})

test('a review written elsewhere after the page opened is never overwritten', async ({ page, request }) => {
  const { token, today } = await openToday(page, request)
  const elsewhere = '<p>另一台设备写的</p>'
  expect((await request.put(`${SERVICE}/api/daily-reviews/${today}`, { headers: { Authorization: `Bearer ${token}` }, data: { content: elsewhere } })).ok()).toBe(true)
  const reviewPuts = sent(page, 'PUT', /\/api\/daily-reviews\//)
  await happened(page).fill('这边写的')
  await page.getByRole('button', { name: '保存今日印记' }).click()
  await expect(page.getByText('今天已经有印记，已为你打开原文继续编辑。')).toBeVisible()
  await expect(page.getByTestId('archive-writing')).toBeVisible()
  expect(reviewPuts).toHaveLength(0)
  const stored = await (await request.get(`${SERVICE}/api/daily-reviews/${today}`, { headers: { Authorization: `Bearer ${token}` } })).json()
  expect(stored.data.content).toBe(elsewhere)
})

test('the follow-up answer is appended to the review as stored now', async ({ page, request }) => {
  const { token, today } = await openToday(page, request)
  await happened(page).fill('上午')
  await page.getByRole('button', { name: '保存今日印记' }).click()
  await expect(page.getByTestId('imprint-question')).not.toBeEmpty()
  const auth = { Authorization: `Bearer ${token}` }
  expect((await request.put(`${SERVICE}/api/daily-reviews/${today}`, { headers: auth, data: { content: '<p>上午</p><p>下午补的</p>' } })).ok()).toBe(true)
  await page.getByTestId('imprint-answer').fill('因为<早起>')
  await page.getByRole('button', { name: '补进今日印记' }).click()
  await expect(page.getByText('回答已补进今日印记')).toBeVisible()
  const stored = await (await request.get(`${SERVICE}/api/daily-reviews/${today}`, { headers: auth })).json()
  expect(stored.data.content).toMatch(/^<p>上午<\/p><p>下午补的<\/p><p data-imprint-ai-follow-up="question"><strong>.+<\/strong><\/p><p data-imprint-ai-follow-up="answer">因为&lt;早起&gt;<\/p>$/)
  await expect(page.getByText('AI 追问的回答已补进今天')).toBeVisible()
})
