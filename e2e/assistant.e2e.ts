import { expect, test, type Page } from '@playwright/test'
import { freshAccountSession, injectFault, SERVICE } from './support/devService'
import { handOff } from './support/handOff'
import { todoNoticeListener } from './support/todoNotices'

async function openPanel(page: Page, token: string): Promise<void> {
  await handOff(page, token, '/todo?view=today')
  await page.getByRole('button', { name: '打开记录助手' }).click()
  await expect(page.getByText('你好！说一句话')).toBeVisible()
}

async function say(page: Page, text: string): Promise<void> {
  await page.getByPlaceholder('输入或语音说一句话…').fill(text)
  await page.getByPlaceholder('输入或语音说一句话…').press('Enter')
}

const panel = (page: Page) => page.getByRole('dialog', { name: '记录助手' })

test('a reply only, and the fallback text for an answer with nothing', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'assistant-reply')
  await openPanel(page, token)
  await say(page, '随便说说')
  await expect(panel(page).getByText('开发服务没有脚本答复')).toBeVisible()
  await expect(panel(page).locator('.bv-assistant-card')).toHaveCount(0)
  await injectFault(request, { path: '/ai/assistant/parse', token, status: 200, body: { success: true, data: { items: [] } } })
  await say(page, '嗯')
  await expect(panel(page).getByText('我还没太明白，你可以这样说：')).toBeVisible()
})

test('a 429 offers no retry, a 504 does', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'assistant-fail')
  await openPanel(page, token)
  await injectFault(request, { path: '/ai/assistant/parse', token, status: 429, body: { success: false, message: '今日解析次数已用完' } })
  await say(page, '明天下午3点开会')
  await expect(panel(page).getByText('今日解析次数已用完')).toBeVisible()
  await expect(panel(page).getByRole('button', { name: '重试' })).toHaveCount(0)
  await injectFault(request, { path: '/ai/assistant/parse', token, status: 504, body: { success: false, message: 'timeout', code: 'AI_TIMEOUT' } })
  await say(page, '明天下午3点开会')
  await expect(panel(page).getByText('AI 这次没能在限时内答完')).toBeVisible()
  await panel(page).getByRole('button', { name: '重试' }).click()
  await expect(panel(page).locator('.bv-assistant-card')).toHaveCount(1)
})

test('three cards confirmed at once: one recorded, one failed, one skipped', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'assistant-batch')
  await openPanel(page, token)
  await injectFault(request, {
    path: '/ai/assistant/parse', token, status: 200,
    body: { success: true, data: { items: [
      { type: 'record', typeCertainty: 'explicit', data: { content: '开会', startTime: '2026-03-01 09:00', endTime: '2026-03-01 11:00' } },
      { type: 'record', typeCertainty: 'explicit', data: { content: '健身', startTime: '2026-03-01 15:00' } },
      { type: 'todo', typeCertainty: 'explicit', data: { title: '复习', taskDate: '2026-03-01' } },
    ] } },
  })
  await injectFault(request, { method: 'POST', path: '/todos', token, status: 500 })
  await say(page, '三件事')
  await expect(panel(page).getByText('共 3 条，待确认 3 条')).toBeVisible()
  await panel(page).getByRole('button', { name: '全部确认' }).click()
  await expect(panel(page).getByText('已记录 1 条，1 条失败，可单独重试')).toBeVisible()
})

test('a confirmed todo reaches a second tab, with planned times for a user zone other than the browser', async ({ context, request }) => {
  const { token } = await freshAccountSession(request, 'assistant-todo')
  const put = await request.put(`${SERVICE}/api/auth/profile`, { headers: { Authorization: `Bearer ${token}` }, data: { settings: { timezone: 'Asia/Tokyo' } } })
  expect(put.ok(), await put.text()).toBe(true)
  const page = await context.newPage()
  await openPanel(page, token)
  const other = await todoNoticeListener(context)
  await injectFault(request, {
    path: '/ai/assistant/parse', token, status: 200,
    body: { success: true, data: { items: [{ type: 'todo', typeCertainty: 'explicit', data: { title: '开会', taskDate: '2026-03-02', dueTime: '15:00', startTime: '2026-03-02 15:00', endTime: '2026-03-02 16:00' } }] } },
  })
  await say(page, '明天下午3点开会')
  const created = page.waitForRequest((r) => r.method() === 'POST' && r.url().endsWith('/api/todos'))
  await panel(page).getByRole('button', { name: '确认' }).click()
  expect((await created).postDataJSON()).toMatchObject({ title: '开会', plannedStartTime: '2026-03-02T14:00', plannedEndTime: '2026-03-02T15:00' })
  await expect(panel(page).getByText('✅ 已记录到待办')).toBeVisible()
  await expect.poll(() => other.heard()).toEqual(['changed'])
})

test('a record confirmed in a user zone other than the browser lands at the right instants', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'assistant-record')
  const put = await request.put(`${SERVICE}/api/auth/profile`, { headers: { Authorization: `Bearer ${token}` }, data: { settings: { timezone: 'Asia/Tokyo' } } })
  expect(put.ok(), await put.text()).toBe(true)
  await openPanel(page, token)
  await injectFault(request, {
    path: '/ai/assistant/parse', token, status: 200,
    body: { success: true, data: { items: [{ type: 'record', typeCertainty: 'explicit', data: { content: '写方案', startTime: '2026-03-01 09:00', endTime: '2026-03-01 11:00' } }] } },
  })
  await say(page, '上午写了2小时方案')
  const created = page.waitForRequest((r) => r.method() === 'POST' && r.url().endsWith('/api/records'))
  await panel(page).getByRole('button', { name: '确认' }).click()
  const body = (await created).postDataJSON()
  expect([Date.parse(body.startTime), Date.parse(body.endTime)]).toEqual([Date.parse('2026-03-01T00:00:00Z'), Date.parse('2026-03-01T02:00:00Z')])
})
