import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { freshAccountSession, SERVICE, type Session } from './support/devService'
import { handOff } from './support/handOff'

async function accountId(request: APIRequestContext, session: Session): Promise<number> {
  const me = await request.get(`${SERVICE}/api/auth/me`, { headers: { Authorization: `Bearer ${session.token}` } })
  return (await me.json()).data.user.id
}

async function recordContents(request: APIRequestContext, session: Session): Promise<string[]> {
  const answer = await request.get(`${SERVICE}/api/records`, { params: { limit: 100 }, headers: { Authorization: `Bearer ${session.token}` } })
  return (await answer.json()).data.records.map((r: { content: string }) => r.content)
}

function entry(accountId: number, content: string, startTime: string, endTime: string) {
  return { id: crypto.randomUUID(), accountId, content, startTime, endTime, tags: [], todoId: null, importSource: 'focus_timer', addedHours: 0 }
}

/** Puts kept focus records in the browser's storage once, before the app first loads. */
async function seedPending(page: Page, entries: unknown[]): Promise<void> {
  await page.addInitScript((list) => {
    if (sessionStorage.getItem('seeded')) return
    sessionStorage.setItem('seeded', '1')
    localStorage.setItem('bv_focus_pending', JSON.stringify(list))
  }, entries)
}

const pending = (page: Page) => page.evaluate(() => JSON.parse(localStorage.getItem('bv_focus_pending') ?? '[]').map((e: { content: string }) => e.content))
const hourAgo = (minutes: number) => new Date(Math.floor(Date.now() / 60_000) * 60_000 - minutes * 60_000).toISOString()

test('kept focus records are sent once after sign-in, only to their own account', async ({ page, request }) => {
  const [a, b] = [await freshAccountSession(request, 'focus-a'), await freshAccountSession(request, 'focus-b')]
  const [idA, idB] = [await accountId(request, a), await accountId(request, b)]
  await seedPending(page, [entry(idA, '专注：补传甲', hourAgo(90), hourAgo(60)), entry(idB, '专注：补传乙', hourAgo(90), hourAgo(60))])
  await handOff(page, a.token, '/todo?view=today')
  await expect(page.getByText('已补传 1 条暂存的专注记录')).toBeVisible()
  await expect.poll(() => pending(page)).toEqual(['专注：补传乙'])
  await page.reload()
  await page.waitForLoadState('networkidle')
  expect((await recordContents(request, a)).filter((c) => c === '专注：补传甲')).toHaveLength(1)
  expect(await recordContents(request, b)).not.toContain('专注：补传甲')
  expect(await recordContents(request, b)).not.toContain('专注：补传乙')
})

test('a kept record the service already stored is dropped with a notice', async ({ page, request }) => {
  const a = await freshAccountSession(request, 'focus-409')
  const id = await accountId(request, a)
  const [start, end] = [hourAgo(50), hourAgo(20)]
  // A send that timed out after the service had stored it.
  const stored = await request.post(`${SERVICE}/api/records`, {
    headers: { Authorization: `Bearer ${a.token}` },
    data: { content: '专注：已存', startTime: start, endTime: end, tags: [], importSource: 'focus_timer' },
  })
  expect(stored.ok()).toBe(true)
  await seedPending(page, [entry(id, '专注：已存', start, end)])
  const resend = page.waitForResponse((r) => r.request().method() === 'POST' && r.url().endsWith('/api/records'))
  await handOff(page, a.token, '/todo?view=today')
  expect((await resend).status()).toBe(409)
  await expect(page.getByText('有一条暂存的专注记录此前已保存，已从暂存中移除')).toBeVisible()
  await expect.poll(() => pending(page)).toEqual([])
  expect((await recordContents(request, a)).filter((c) => c === '专注：已存')).toHaveLength(1)
})
