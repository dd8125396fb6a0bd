import { expect, test, type Page } from '@playwright/test'
import { freshAccountSession, SERVICE } from './support/devService'

test.use({ timezoneId: 'Asia/Shanghai' })

const pill = (page: Page) => page.getByTestId('wake-pill')

async function openHome(page: Page, token: string, at: string): Promise<void> {
  await page.clock.install({ time: new Date(at) })
  await page.goto(`/app?token=${encodeURIComponent(token)}&source=ios`)
  await expect(page).toHaveURL('/app')
  await expect(pill(page)).toBeVisible()
}

function checkinPosts(page: Page): string[] {
  const sent: string[] = []
  page.on('request', (req) => {
    if (req.method() === 'POST' && new URL(req.url()).pathname === '/api/home-checkins') sent.push(req.postData() ?? '')
  })
  return sent
}

test('at 07:12 a click records the wake time at once, and a second click opens the card', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'wake')
  const sent = checkinPosts(page)
  await openHome(page, token, '2026-03-10T07:12:00+08:00')
  await pill(page).click()
  await expect(page.getByText('已保存在此浏览器，可点击修改。')).toBeVisible()
  await expect(page.getByTestId('wake-card')).toBeVisible()
  await expect.poll(() => sent.length).toBe(1)
  expect(JSON.parse(sent[0]!)).toEqual({ day: '2026-03-10', timezone: 'Asia/Shanghai', meaning: 'wake' })

  await page.keyboard.press('Escape')
  await expect(pill(page)).toHaveText(/已打卡 07:12/)
  await pill(page).click()
  await expect(page.getByTestId('wake-card')).toBeVisible()
  await expect(page.getByTestId('wake-dialog')).toBeHidden()
  expect(sent).toHaveLength(1)
})

test('at 13:05 the click opens the dialog with the late hint', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'wake')
  await openHome(page, token, '2026-03-10T13:05:00+08:00')
  await pill(page).click()
  const dialog = page.getByTestId('wake-dialog')
  await expect(dialog).toBeVisible()
  await expect(dialog).toContainText('默认将打卡作为起床时间：刚刚起床，还是补记今天的起床时间？')
  await expect(dialog.locator('input[type=time]')).toHaveValue('13:05')
  await dialog.locator('input[type=time]').fill('07:40')
  await dialog.getByRole('button', { name: '保存' }).click()
  await expect(page.getByTestId('wake-card')).toBeVisible()
})

test('offline, the check-in is kept and sent once the browser is back online', async ({ page, context, request }) => {
  const { token } = await freshAccountSession(request, 'wake')
  const sent = checkinPosts(page)
  await openHome(page, token, '2026-03-10T07:00:00+08:00')
  await context.setOffline(true)
  await pill(page).click()
  await expect(page.getByText('本机打卡已保存，参与信息尚未同步，请联网后重试。')).toBeVisible()
  expect(await page.evaluate(() => localStorage.getItem(Object.keys(localStorage).find((k) => k.startsWith('bv-checkin-pending-v1:'))!))).toContain('2026-03-10')

  await context.setOffline(false)
  // Headless Chromium's network emulation does not raise the event a real reconnection does.
  await page.evaluate(() => window.dispatchEvent(new Event('online')))
  await expect(page.getByText('本机打卡已保存，参与信息尚未同步，请联网后重试。')).toHaveCount(0)
  await expect.poll(() => sent.filter((body) => body.includes('2026-03-10')).length).toBeGreaterThan(0)
  const answer = await request.post(`${SERVICE}/api/home-checkins`, {
    headers: { Authorization: `Bearer ${token}` }, data: { day: '2026-03-10', timezone: 'Asia/Shanghai', meaning: 'wake' },
  })
  expect((await answer.json()).data.duplicate).toBe(true)
})

test("another tab's change makes this tab's save answer with the changed text", async ({ page, context, request }) => {
  const { token } = await freshAccountSession(request, 'wake')
  await openHome(page, token, '2026-03-10T07:00:00+08:00')
  await pill(page).click()
  await expect(page.getByTestId('wake-card')).toBeVisible()
  await page.getByTestId('wake-card').getByRole('button', { name: '修改时间' }).click()
  const dialog = page.getByTestId('wake-dialog')
  await dialog.locator('input[type=time]').fill('06:30')

  const second = await context.newPage()
  await second.clock.install({ time: new Date('2026-03-10T07:05:00+08:00') })
  await second.goto('/app')
  await second.getByTestId('wake-pill').click()
  await second.getByTestId('wake-card').getByRole('button', { name: '修改时间' }).click()
  await second.getByTestId('wake-dialog').locator('input[type=time]').fill('06:50')
  await second.getByTestId('wake-dialog').getByRole('button', { name: '保存' }).click()
  await expect(second.getByTestId('wake-card')).toBeVisible()

  await dialog.getByRole('button', { name: '保存' }).click()
  await expect(dialog).toContainText('另一窗口已修改这天的打卡，已刷新时间；请确认后再保存。')
  await expect(dialog.locator('input[type=time]')).toHaveValue('06:50')
})

test('the journey card: nothing when not eligible, the mirror when ready', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'wake')
  const notEligible = { success: true, data: { eligible: false, stage: 'mirror_ready', effectiveDays: 3, remainingEffectiveDays: 0, todayMinutes: 0, totalMinutes: 0 } }
  await page.route('**/api/activation/status', (route) => route.fulfill({ json: notEligible }))
  await openHome(page, token, '2026-03-10T09:00:00+08:00')
  await page.getByRole('textbox').first().fill('08:00-08:30 读书 #学习')
  await page.getByRole('textbox').first().press('Enter')
  await expect(page.getByText('成功保存 1 条记录！')).toBeVisible()
  await expect(page.getByTestId('activation-card')).toHaveCount(0)

  await page.unroute('**/api/activation/status')
  const ready = {
    eligible: true, stage: 'mirror_ready', effectiveDays: 3, effectiveDayTarget: 3, remainingEffectiveDays: 0, todayMinutes: 30, totalMinutes: 200,
    mirror: { ready: true, topCategory: { name: '学习' }, categories: [{ name: '学习', minutes: 200 }] },
    cta: { action: 'view_mirror', label: '<b>查看</b>时间镜子' },
  }
  await page.route('**/api/activation/status', (route) => route.fulfill({ json: { success: true, data: ready } }))
  const viewed = page.waitForRequest((req) => req.method() === 'POST' && req.url().endsWith('/api/activation/mirror-viewed'))
  await page.route('**/api/activation/mirror-viewed', (route) => route.fulfill({ json: { success: true, data: { ...ready, stage: 'mirror_viewed_waiting_week' } } }))
  await page.reload()
  const card = page.getByTestId('activation-card')
  await expect(card).toContainText('第一面时间镜子准备好了')
  await card.getByRole('button', { name: '<b>查看</b>时间镜子' }).click()
  await viewed
  await expect(card).toContainText('你的时间开始变得可见了')
  await expect(card).toContainText('投入最多')
})
