import { expect, test, type Page } from '@playwright/test'
import { freshAccountSession, injectFault, SERVICE } from './support/devService'

const DAY = '2026-03-10'
const FREE_TEXT = '今天上午先写了方案，然后开了个会'

type Row = { content: string; start: string; end: string; tags?: string[] }

/** The next records-mode parse of this account answers these rows. */
async function scriptParse(request: Parameters<typeof injectFault>[0], token: string, rows: Row[]) {
  await injectFault(request, {
    method: 'POST', path: '/ai/assistant/parse', status: 200, token, fromPage: true,
    body: {
      success: true,
      data: {
        recordsOnly: true,
        reply: '我读出了这些活动：',
        items: rows.map((r) => ({ type: 'record', data: { content: r.content, startTime: `${DAY} ${r.start}`, endTime: `${DAY} ${r.end}` }, suggestedTags: r.tags ?? [] })),
      },
    },
  })
}

async function openAndParse(page: Page, token: string): Promise<void> {
  await page.goto(`/app?date=${DAY}&token=${encodeURIComponent(token)}&source=ios`)
  await expect(page.getByTestId('day-list')).toHaveAttribute('data-state', 'done')
  await page.getByTestId('memo-input').fill(FREE_TEXT)
  await page.getByTestId('ai-parse').click()
  await expect(page.getByTestId('ai-record-reply')).toHaveText('我读出了这些活动：')
}

/** The page's record and assistant POSTs (product events go out at any time and are left out). */
function watchPosts(page: Page): string[] {
  const seen: string[] = []
  page.on('request', (req) => {
    const path = new URL(req.url()).pathname
    if (req.method() === 'POST' && /^\/api\/(records|ai)\//.test(path)) seen.push(path)
  })
  return seen
}

test.afterEach(async ({ request }, testInfo) => {
  if (testInfo.status !== testInfo.expectedStatus) await request.delete(`${SERVICE}/__dev/faults`)
})

test('the draft saves its rows as records and leaves the text for checking', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'ai-record')
  await scriptParse(request, token, [{ content: '写方案', start: '09:00', end: '10:30', tags: ['工作'] }, { content: '开会', start: '10:30', end: '11:00' }])
  await openAndParse(page, token)
  await expect(page.getByTestId('ai-record-draft')).toHaveValue(`${DAY} 09:00-10:30 写方案 #工作\n${DAY} 10:30-11:00 开会`)
  await page.getByTestId('ai-record-save').click()
  await expect(page.getByTestId('ai-record-message')).toHaveText('已保存 2 条普通时间记录。上方原文保留供核对，请勿再次发送同一批内容。')
  await expect(page.getByTestId('day-record')).toHaveCount(2)
  await expect(page.getByTestId('memo-input')).toHaveValue(FREE_TEXT)
})

test('overlapping rows are refused before any request', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'ai-record')
  await scriptParse(request, token, [{ content: '写方案', start: '09:00', end: '10:00' }, { content: '开会', start: '09:30', end: '10:30' }])
  await openAndParse(page, token)
  const posts = watchPosts(page)
  await page.getByTestId('ai-record-save').click()
  await expect(page.getByTestId('ai-record-message')).toHaveText('第 1、2 行时间重叠，请修改时间或删除其中一行')
  expect(posts).toEqual([])
})

test('a row the service already holds stops the save before the batch', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'ai-record')
  const held = await request.post(`${SERVICE}/api/records`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { startTime: `${DAY}T09:30:00+08:00`, endTime: `${DAY}T10:00:00+08:00`, content: '早会' },
  })
  expect(held.status()).toBe(201)
  await scriptParse(request, token, [{ content: '写方案', start: '09:00', end: '10:00' }])
  await openAndParse(page, token)
  const posts = watchPosts(page)
  await page.getByTestId('ai-record-save').click()
  await expect(page.getByTestId('ai-record-message')).toHaveText('第 1 行与已有记录时间重叠，请修改时间或删除该行。已有记录不会被覆盖。')
  expect(posts).toEqual(['/api/ai/assistant/record-conflicts'])
})

test('a failed batch adds the network note and keeps the edited draft, also across a reload', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'ai-record')
  await scriptParse(request, token, [{ content: '写方案', start: '09:00', end: '10:00' }])
  await openAndParse(page, token)
  await page.getByTestId('ai-record-draft').fill(`${DAY} 09:00-10:15 写方案 #"深度 工作"`)
  await injectFault(request, { method: 'POST', path: '/records/batch', status: 500, body: { success: false, message: '服务忙' }, token, fromPage: true })
  await page.getByTestId('ai-record-save').click()
  await expect(page.getByTestId('ai-record-message')).toHaveText('服务忙 如果是网络中断，请先刷新首页核对保存结果，避免重复记录。')
  await expect(page.getByTestId('ai-record-draft')).toHaveValue(`${DAY} 09:00-10:15 写方案 #"深度 工作"`)
  await page.reload()
  await expect(page.getByTestId('ai-record-draft')).toHaveValue(`${DAY} 09:00-10:15 写方案 #"深度 工作"`)
})
