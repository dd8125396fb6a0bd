import { expect, test, type APIRequestContext, type Page, type Request } from '@playwright/test'
import { freshAccountSession, injectFault, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

const content = (page: Page) => page.getByTestId('weekly-content')

function puts(page: Page): Request[] {
  const seen: Request[] = []
  page.on('request', (req) => {
    if (req.method() === 'PUT' && /\/api\/weekly-journals\/\d{4}-\d{2}-\d{2}$/.test(new URL(req.url()).pathname)) seen.push(req)
  })
  return seen
}

/** A fresh account on the weekly tab, the page clock installed; answers the current week's Monday. */
async function openWeekly(page: Page, request: APIRequestContext): Promise<{ token: string; monday: string }> {
  const { token } = await freshAccountSession(request, 'weekly')
  await page.clock.install()
  const first = page.waitForRequest((r) => /\/api\/weekly-journals\/\d{4}-\d{2}-\d{2}$/.test(new URL(r.url()).pathname))
  await handOff(page, token, '/diary?tab=weekly')
  const monday = new URL((await first).url()).pathname.split('/').pop()!
  await expect(content(page)).toBeEditable()
  return { token, monday }
}

const api = (request: APIRequestContext, token: string) => ({
  put: (week: string, data: unknown) => request.put(`${SERVICE}/api/weekly-journals/${week}`, { headers: { Authorization: `Bearer ${token}` }, data }),
  publish: (week: string, data: unknown) => request.post(`${SERVICE}/api/weekly-journals/${week}/publish`, { headers: { Authorization: `Bearer ${token}` }, data }),
})

function lastMonday(monday: string): string {
  const d = new Date(`${monday}T12:00:00Z`)
  d.setUTCDate(d.getUTCDate() - 7)
  return d.toISOString().slice(0, 10)
}

test('autosaves once 2.5 s after the last key and shows the time; a score alone sends nothing', async ({ page, request }) => {
  await openWeekly(page, request)
  const sent = puts(page)
  await page.locator('[data-score="60"]').click()
  await page.clock.runFor(6000)
  expect(sent).toHaveLength(0)

  await content(page).pressSequentially('本周')
  await page.clock.runFor(1000)
  await content(page).pressSequentially('冲刺')
  await page.clock.runFor(2400)
  expect(sent).toHaveLength(0)
  const saved = page.waitForResponse((r) => r.request().method() === 'PUT' && r.url().includes('/weekly-journals/'))
  await page.clock.runFor(200)
  await saved
  await expect(page.getByTestId('weekly-words')).toContainText(/已自动保存 \d{2}:\d{2}/)
  expect(sent).toHaveLength(1)
  expect(sent[0]!.postDataJSON()).toMatchObject({ content: '本周冲刺', score: 60, vows: [] })
  await page.clock.runFor(6000)
  expect(sent).toHaveLength(1)
})

test('saving a week another window published shows the unlock hint', async ({ page, request }) => {
  const { token, monday } = await openWeekly(page, request)
  expect((await api(request, token).publish(monday, { content: '定稿' })).ok()).toBe(true)
  await content(page).fill('还想改')
  await page.getByRole('button', { name: '保存本周印记' }).click()
  await expect(page.getByText('本周周记已发布并锁定，请先解锁再编辑')).toBeVisible()
})

test('last week\'s late answer after going back to this week changes nothing', async ({ page, request }) => {
  const { token, monday } = await openWeekly(page, request)
  const previous = lastMonday(monday)
  expect((await api(request, token).put(previous, { content: '上周的总结' })).ok()).toBe(true)
  expect((await api(request, token).put(monday, { content: '本周的总结' })).ok()).toBe(true)
  await page.reload()
  await expect(content(page)).toHaveValue('本周的总结')

  await injectFault(request, { method: 'GET', path: `/weekly-journals/${previous}`, delayMs: 1500, token })
  const late = page.waitForResponse((r) => r.url().endsWith(`/weekly-journals/${previous}`))
  await page.getByRole('button', { name: '上一周' }).click()
  await page.getByRole('button', { name: '回到本周' }).click()
  await expect(content(page)).toHaveValue('本周的总结')
  await late
  await page.clock.runFor(100)
  await expect(content(page)).toHaveValue('本周的总结')
  await expect(page.getByTestId('weekly-week-label')).toContainText('本周')
})

test('publishing shows the week read-only with its seal, and unlocking opens it again', async ({ page, request }) => {
  await openWeekly(page, request)
  await page.getByTestId('weekly-theme').fill('冲刺发布周')
  await content(page).fill('写完了')
  await page.locator('[data-score="80"]').click()
  await page.getByRole('button', { name: '发布本周印记' }).click()
  await expect(page.getByTestId('weekly-content-text')).toHaveText('写完了')
  await expect(page.getByTestId('weekly-status')).toContainText('已发布')
  await expect(page.getByTestId('weekly-list').getByText('已发布')).toBeVisible()
  // The seal is roughened by noise the engine actually reads (a misspelt attribute leaves it at 0).
  const noise = page.locator('.weekly-panel__stamp feTurbulence')
  expect(await noise.evaluate((el: SVGFETurbulenceElement) => [el.baseFrequencyX.baseVal, el.numOctaves.baseVal, el.seed.baseVal]))
    .toEqual([expect.closeTo(0.9, 5), 3, 80])
  await page.getByRole('button', { name: '解锁编辑' }).click()
  await expect(content(page)).toHaveValue('写完了')
  await expect(content(page)).toBeEditable()
})
