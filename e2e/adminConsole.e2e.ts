import { expect, test, type Page } from '@playwright/test'
import { ADMIN_ACCOUNTS as ACCOUNTS, captchaImage, fillAdminSignIn as fillSignIn, sidebar, signInAdmin as signIn, toast } from './support/adminConsole'
import { SERVICE, injectFault } from './support/devService'

async function groupKeys(page: Page): Promise<string[]> {
  return sidebar(page).locator('[data-group]').evaluateAll(els => els.map(e => e.getAttribute('data-group')!))
}

async function segmentIds(page: Page): Promise<string[]> {
  return page.locator('[data-tab]').evaluateAll(els => els.map(e => e.getAttribute('data-tab')!))
}

test.afterEach(async ({ request }, testInfo) => {
  if (testInfo.status !== testInfo.expectedStatus) await request.delete(`${SERVICE}/__dev/faults`)
})

test.describe('the role matrix', () => {
  const GROUPS = ['home', 'growth', 'commercial', 'reach', 'users', 'sys']
  for (const [who, reach, growth, owner] of [
    ['admin', ['feedback', 'notifications'], ['user-activity', 'rankings', 'growth'], 0],
    ['readonly', ['feedback', 'notifications'], ['user-activity', 'rankings', 'growth'], 0],
    ['super', ['feedback', 'notifications', 'email-blast'], ['user-activity', 'rankings', 'growth'], 0],
    ['owner', ['feedback', 'notifications', 'community-review', 'email-blast'], ['user-activity', 'home-checkins', 'scene-profiles', 'rankings', 'growth'], 9],
  ] as const) {
    test(`${who} sees its groups and segments`, async ({ page }) => {
      await signIn(page, who)
      expect(await groupKeys(page)).toEqual(GROUPS)
      await expect(sidebar(page).getByText('仅你可见')).toHaveCount(owner ? 1 : 0)
      await expect(sidebar(page).locator('.admin-side__entry--owner')).toHaveCount(owner)
      await sidebar(page).locator('[data-group="reach"]').click()
      expect(await segmentIds(page)).toEqual(reach)
      await sidebar(page).locator('[data-group="growth"]').click()
      expect(await segmentIds(page)).toEqual(growth)
    })
  }
})

test('the home shows the service\'s totals and the attention list to a plain admin', async ({ page }) => {
  await signIn(page, 'admin')
  const card = page.locator('[data-card="累计用户"]')
  await expect(card).toContainText(/\d/)
  await expect(page.getByRole('heading', { name: '需要处理' })).toBeVisible()
  await expect(page.getByText(/条反馈未处理完|反馈都已处理/)).toBeVisible()
})

test('a failed sign-in shows a new captcha image and an empty answer', async ({ page }) => {
  await fillSignIn(page, ACCOUNTS.admin.email, 'not-the-password')
  const before = await captchaImage(page).getAttribute('src')
  const captchas = page.waitForRequest(r => r.url().endsWith('/api/captcha/generate'))
  await page.getByRole('button', { name: '登录', exact: true }).click()
  await expect(page.getByRole('alert')).toHaveText('邮箱或密码错误')
  await captchas
  await expect(captchaImage(page)).not.toHaveAttribute('src', before!)
  await expect(page.getByPlaceholder('请输入计算结果')).toHaveValue('')
  await expect(page.getByPlaceholder('请输入管理员邮箱')).toHaveValue(ACCOUNTS.admin.email)
})

test('a plain admin keeps the session though the service refused the owner overview at start-up', async ({ page }) => {
  const refused = page.waitForResponse(r => r.url().includes('/api/admin/today-overview'))
  await signIn(page, 'admin')
  expect((await refused).status()).toBe(403)
  await expect(page.locator('[data-card="累计用户"]')).toContainText(/\d/)
  await page.reload()
  await expect(page).toHaveURL(/\/admin\/dashboard$/)
  await expect(sidebar(page)).toBeVisible()
})

test('a 401 on a report query ends the admin session', async ({ page, request }) => {
  await signIn(page, 'admin')
  await injectFault(request, { path: '/admin/user-growth-stats', status: 401, fromPage: true })
  await page.reload()
  await expect(page).toHaveURL(/\/admin\/login$/)
  expect(await page.evaluate(() => localStorage.getItem('admin_info'))).toBeNull()
  // Without a token the guard keeps the console shut.
  await page.goto('/admin/dashboard')
  await expect(page).toHaveURL(/\/admin\/login$/)
})

test('150 unread feedback show "99+" on the group and "150" on the feedback segment', async ({ page }) => {
  await page.route('**/api/admin/feedback/stats', route => route.fulfill({
    json: { success: true, data: { stats: { total: 200, pending: 150, processing: 0, resolved: 50, closed: 0, recentWeek: 9, replied: 50, unreplied: 150, unread: 150 } } },
  }))
  await signIn(page, 'admin')
  const badge = sidebar(page).getByLabel('有 150 条未读反馈')
  await expect(badge).toHaveText('99+')
  await sidebar(page).locator('[data-group="reach"]').click()
  await expect(page.locator('[data-tab="feedback"]')).toContainText('150')
})

test('the overview loads its totals once, the operating overview on every opening', async ({ page }) => {
  const counts = { stats: 0, today: 0 }
  page.on('request', r => {
    const path = new URL(r.url()).pathname
    if (path.endsWith('/api/admin/stats')) counts.stats++
    if (path.endsWith('/api/admin/today-overview')) counts.today++
  })
  await signIn(page, 'owner')
  await expect.poll(() => counts.stats).toBe(1)
  await expect.poll(() => counts.today).toBe(1)
  const entry = sidebar(page).getByRole('button', { name: '经营驾驶舱' })
  for (const _ of [1, 2]) {
    await entry.click()
    await expect(page.getByRole('heading', { name: '经营概况' })).toBeVisible()
    await sidebar(page).locator('[data-group="home"]').click()
    await expect(page.locator('#admin-home-attention')).toBeVisible()
  }
  await expect.poll(() => counts.today).toBe(3)
  expect(counts.stats).toBe(1)
})

test('a plain admin who edits admin_info into the owner sees the owner group, but the service refuses it', async ({ page }) => {
  await signIn(page, 'admin')
  await page.evaluate(() => localStorage.setItem('admin_info', JSON.stringify({ role: 'super_admin', email: 'owner@velquora.test', username: '冒充' })))
  await page.reload()
  const entry = sidebar(page).getByRole('button', { name: '经营驾驶舱' })
  await expect(entry).toBeVisible()
  const refused = page.waitForResponse(r => r.url().includes('/api/admin/today-overview'))
  await entry.click()
  expect((await refused).status()).toBe(403)
  await expect(page.getByText('该功能仅限系统所有者使用')).toBeVisible()
  await expect(page).toHaveURL(/\/admin\/dashboard$/)
})

test('the group button of the current tab keeps that tab', async ({ page }) => {
  await signIn(page, 'admin')
  await expect(toast(page, '登录成功！')).toBeVisible()
  await sidebar(page).locator('[data-group="users"]').click()
  await page.locator('[data-tab="onboarding"]').click()
  await sidebar(page).locator('[data-group="users"]').click()
  await expect(page.locator('[data-tab="onboarding"]')).toHaveAttribute('aria-pressed', 'true')
})

test('signing out removes the admin session', async ({ page }) => {
  await signIn(page, 'super')
  await page.locator('.admin-side__signout').click()
  await expect(toast(page, '已退出登录')).toBeVisible()
  await expect(page).toHaveURL(/\/admin\/login$/)
  expect(await page.evaluate(() => localStorage.getItem('admin_info'))).toBeNull()
})

test.describe('panels with the service\'s figures', () => {
  test('user behaviour and the conversion summary reach a plain admin', async ({ page }) => {
    await signIn(page, 'admin')
    await sidebar(page).locator('[data-group="growth"]').click()
    await expect(page.getByRole('heading', { name: '用户行为监控' })).toBeVisible()
    await expect(page.locator('.admin-ua__card').first().locator('strong')).toHaveText(/^\d/)
    await expect(page.getByText('部分统计未能更新')).toHaveCount(0)
    await sidebar(page).locator('[data-group="commercial"]').click()
    await expect(page.getByText(/^激活率 \d+\.\d%$/)).toBeVisible()
  })

  test('the owner sees the workbench, the funnel, users by city and the audit of admins', async ({ page }) => {
    await signIn(page, 'owner')
    await expect(page.getByTestId('workbench-header')).toContainText('北京时间')
    const entry = (name: string) => sidebar(page).getByRole('button', { name })
    await entry('漏斗与留存').click()
    await expect(page.getByRole('heading', { name: '按注册周的留存' })).toBeVisible()
    await entry('用户地域').click()
    await expect(page.locator('.admin-geo__canvas img')).toBeVisible()
    await expect(page.locator('.admin-geo__marker').first()).toBeVisible()
    await entry('合伙人监控').click()
    await expect(page.getByRole('heading', { level: 2, name: '合伙人监控' })).toBeVisible()
    await expect(page.getByText('全部管理员')).toBeVisible()
  })

  test('the onboarding preview opens for the owner and sends nothing', async ({ page }) => {
    await signIn(page, 'owner')
    const sent: string[] = []
    page.on('request', r => { if (r.method() !== 'GET') sent.push(r.url()) })
    await sidebar(page).getByRole('button', { name: '新用户引导预览' }).click()
    await expect(page.getByText('仅预览 · 不保存')).toBeVisible()
    await page.getByRole('button', { name: /职场工作/ }).click()
    await page.getByRole('button', { name: /日常生活/ }).click()
    await page.getByRole('button', { name: /自媒体创作/ }).click()
    await expect(page.getByText('最多选两个场景。可以先取消一个，再试试其他场景。')).toBeVisible()
    await page.getByRole('button', { name: '下一步' }).click()
    await expect(page.getByText('#会议')).toBeVisible()
    await page.getByRole('button', { name: /^确认并添加 \d+ 个标签$/ }).click()
    await expect(page.getByTestId('preview-outcome')).toContainText('已选择：职场工作、日常生活')
    expect(sent).toEqual([])
  })

  test('the preview stays shut for an admin who only claims to be the owner', async ({ page }) => {
    await signIn(page, 'super')
    await page.evaluate(() => localStorage.setItem('admin_info', JSON.stringify({ role: 'super_admin', email: 'owner@velquora.test' })))
    await page.reload()
    await sidebar(page).getByRole('button', { name: '新用户引导预览' }).click()
    await expect(page.getByRole('heading', { name: '暂时无法打开预览' })).toBeVisible()
  })
})

test('a section link opens the folded statistics and moves focus to its target', async ({ page }) => {
  await signIn(page, 'admin')
  await page.getByRole('navigation', { name: '首页分区' }).getByRole('link', { name: '关键指标' }).click()
  await expect(page.locator('#admin-home-metrics')).toBeFocused()
  await expect(page.getByText('DAU (日活跃)')).toBeVisible()
  await page.getByRole('button', { name: '90天' }).click()
  await expect(page.getByRole('button', { name: '90天' })).toHaveAttribute('aria-pressed', 'true')
})
