import { readFile } from 'node:fs/promises'
import { expect, test, type APIRequestContext, type Browser, type Page, type Request } from '@playwright/test'
import { SERVICE, solveCaptcha } from './support/devService'

const OWNER = { email: 'owner@velquora.test', password: 'velquora-owner' }
const SHARE_PATH = '/business-review/share'

const sidebar = (page: Page) => page.getByRole('navigation', { name: '后台导航' })

async function signInOwner(page: Page): Promise<void> {
  await page.goto('/admin/login')
  await page.getByPlaceholder('请输入管理员邮箱').fill(OWNER.email)
  await page.getByLabel('密码').fill(OWNER.password)
  const image = page.getByRole('img', { name: '验证码图片' })
  await expect(image).toHaveAttribute('src', /^data:image\/svg\+xml/)
  const src = (await image.getAttribute('src'))!
  await page.getByPlaceholder('请输入计算结果').fill(solveCaptcha(decodeURIComponent(src.slice(src.indexOf(',') + 1))))
  await page.getByRole('button', { name: '登录', exact: true }).click()
  await expect(page).toHaveURL(/\/admin\/dashboard$/)
}

async function ownerToken(request: APIRequestContext): Promise<string> {
  const captcha = (await (await request.get(`${SERVICE}/api/captcha/generate`)).json()).data
  const login = await request.post(`${SERVICE}/api/admin/login`, {
    data: { username: OWNER.email, password: OWNER.password, captchaId: captcha.captchaId, captchaAnswer: solveCaptcha(captcha.captchaSvg) },
  })
  expect(login.ok()).toBe(true)
  return (await login.json()).data.token
}

/** A link made through the service, as the console makes it. */
async function createShare(request: APIRequestContext, days: number): Promise<string> {
  const headers = { Authorization: `Bearer ${await ownerToken(request)}` }
  const review = (await (await request.get(`${SERVICE}/api/admin/business-review?days=${days}`, { headers })).json()).data
  const made = await request.post(`${SERVICE}/api/admin/business-review/shares`, { headers, data: { snapshotId: review.snapshotId, days } })
  expect(made.ok()).toBe(true)
  return (await made.json()).data.token
}

/** A browser context with no session at all, as the link's receiver has. */
async function freshPage(browser: Browser): Promise<{ page: Page; shareRequests: Request[]; close: () => Promise<void> }> {
  const context = await browser.newContext()
  const page = await context.newPage()
  const shareRequests: Request[] = []
  page.on('request', r => { if (new URL(r.url()).pathname === `/api${SHARE_PATH}`) shareRequests.push(r) })
  return { page, shareRequests, close: () => context.close() }
}

test.describe('the owner\'s AI analysis', () => {
  test.afterEach(async ({ request }) => {
    await request.put(`${SERVICE}/__dev/business-analysis/report`, { data: { markup: false } })
  })

  test('shows a report holding markup without running it, and its .doc export holds no script', async ({ page, request }) => {
    expect((await request.put(`${SERVICE}/__dev/business-analysis/report`, { data: { markup: true } })).ok()).toBe(true)
    await signInOwner(page)
    await sidebar(page).getByRole('button', { name: 'AI 分析', exact: true }).click()
    await page.getByRole('button', { name: '开始 AI 分析' }).click()
    const report = page.locator('.admin-analysis__body')
    await expect(report.locator('h5')).toHaveText('总体判断')
    await expect(report.locator('li')).toHaveCount(2)
    await expect(report.locator('script, [onerror]')).toHaveCount(0)
    expect(await page.evaluate(() => (window as { __analysisScriptRan?: boolean }).__analysisScriptRan)).toBeUndefined()

    await page.getByRole('button', { name: '下载' }).click()
    const download = page.waitForEvent('download')
    await page.getByRole('menuitem', { name: 'Word (.doc)' }).click()
    const file = await download
    expect(file.suggestedFilename()).toMatch(/^AI商业分析报告-\d{4}-\d{1,2}-\d{1,2}\.doc$/)
    const doc = await readFile((await file.path())!, 'utf8')
    expect(doc).toContain('<h5>总体判断</h5>')
    expect(doc).toContain('urn:schemas-microsoft-com:office:word')
    expect(doc).not.toMatch(/<script|onerror|__analysisScriptRan/)

    // A second run within five minutes reuses the answer.
    await page.getByRole('button', { name: '开始 AI 分析' }).click()
    await expect(page.getByText('已复用缓存')).toBeVisible()
  })
})

test('the AI monitor pages and filters its usage list within the chosen period', async ({ page }) => {
  await signInOwner(page)
  await sidebar(page).getByRole('button', { name: 'AI 监控', exact: true }).click()
  await expect(page.getByText('今日调用')).toBeVisible()
  const usage = page.waitForRequest(r => r.url().includes('/admin/ai/usage-list') && r.url().includes('period=month'))
  await page.getByRole('button', { name: '本月', exact: true }).click()
  await usage
  await expect(page.getByText('本月调用')).toBeVisible()
  const pager = page.getByRole('navigation', { name: '使用记录分页' })
  await pager.getByRole('button', { name: '2', exact: true }).click()
  await expect(pager.getByRole('button', { name: '2', exact: true })).toHaveAttribute('aria-current', 'page')
  await page.getByLabel('状态').selectOption('false')
  const rows = page.locator('.admin-ai__usage-head + table tbody tr')
  await expect(rows.first()).toContainText('失败')
  expect(await rows.locator('td:nth-child(6)').allTextContents()).not.toContain('成功')
  // A new period clears the filter.
  await page.getByRole('button', { name: '本周', exact: true }).click()
  await expect(page.getByLabel('状态')).toHaveValue('')
})

test('the operating report opens with the monthly report, whose analysis is reused within five minutes', async ({ page }) => {
  await signInOwner(page)
  await sidebar(page).getByRole('button', { name: '商业分析报告', exact: true }).click()
  await expect(page.getByText(/^更新于 /)).toBeVisible()
  await expect(page.getByText('运营与产品健康')).toBeVisible()
  await expect(page.getByRole('heading', { name: '月度经营复盘' })).toBeVisible()
  await page.getByLabel('月份').fill('2020-01')
  await page.getByLabel('月份').dispatchEvent('change')
  await expect(page.getByText('上月为 0，暂无可比率').first()).toBeVisible()
  await page.getByRole('button', { name: '生成月度分析' }).click()
  await expect(page.getByRole('heading', { name: '2020年1月经营分析报告' })).toBeVisible()
  await page.getByRole('button', { name: '生成月度分析' }).click()
  await expect(page.getByText(/复用近期结果/)).toBeVisible()
})

test.describe('the shared review page', () => {
  test('a created link opens in a fresh context with its header alone', async ({ page, browser }) => {
    await signInOwner(page)
    await sidebar(page).getByRole('button', { name: /^经营复盘/ }).click()
    await expect(page.getByText(/^汇总于 /)).toBeVisible()
    await page.getByRole('button', { name: '生成只读链接（24 小时）' }).click()
    const field = page.getByLabel('只读链接（勿公开发布）')
    await expect(field).toHaveValue(/\/business-review\/shared#token=[\w-]{43}$/)
    const link = await field.inputValue()
    expect(new URL(link).origin).toBe(new URL(page.url()).origin)
    await expect(page.getByText(/管理已生成的只读链接（已加载 [1-9]\d*）/)).toBeVisible()

    // A day not yet summarised keeps the earlier review under the stale notice.
    await page.getByLabel('历史统计日（需已汇总）').fill('2099-01-01')
    await page.getByLabel('历史统计日（需已汇总）').dispatchEvent('change')
    await expect(page.getByText('尚无该统计日的复盘，请等待北京时间凌晨 03:00 汇总。页面不会即时重算。')).toBeVisible()
    await expect(page.getByText(/^下方仍为 \d{4}-\d{2}-\d{2}、30 天周期的上次成功结果/)).toBeVisible()

    const fresh = await freshPage(browser)
    try {
      await fresh.page.goto(link)
      await expect(fresh.page.getByRole('heading', { name: '经营复盘' })).toBeVisible()
      await expect(fresh.page.getByText(/^统计日 \d{4}-\d{2}-\d{2} · 30 天对比 · 链接到期 /)).toBeVisible()
      await expect(fresh.page.getByText('先看用户在哪一步停下，再决定如何改进')).toBeVisible()
      const sent = fresh.shareRequests.filter(r => r.method() === 'GET')
      expect(sent).toHaveLength(1)
      const headers = await sent[0]!.allHeaders()
      expect(headers['x-business-review-token']).toBe(link.split('#token=')[1])
      expect(headers.authorization).toBeUndefined()
      expect(headers.cookie).toBeUndefined()
      expect(headers.referer).toBeUndefined()
      expect(new URL(sent[0]!.url()).search).toBe('')
    } finally {
      await fresh.close()
    }
  })

  test('a 42-character token sends no request', async ({ browser }) => {
    const fresh = await freshPage(browser)
    try {
      await fresh.page.goto(`/business-review/shared#token=${'a'.repeat(42)}`)
      await expect(fresh.page.getByText('链接无效或已过期，请联系分享者。')).toBeVisible()
      expect(fresh.shareRequests).toHaveLength(0)
    } finally {
      await fresh.close()
    }
  })

  test('the review disappears when its link expires, by the timer or on becoming visible again', async ({ browser, request }) => {
    const token = await createShare(request, 30)
    for (const wake of ['timer', 'visibility'] as const) {
      const fresh = await freshPage(browser)
      try {
        await fresh.page.clock.install()
        await fresh.page.goto(`/business-review/shared#token=${token}`)
        await expect(fresh.page.getByText(/ · 30 天对比 · /)).toBeVisible()
        if (wake === 'timer') {
          await fresh.page.clock.fastForward('24:00:01')
        } else {
          // A machine asleep past the expiry: the clock jumps without running timers.
          await fresh.page.clock.setSystemTime(Date.now() + 25 * 3600_000)
          await fresh.page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')))
        }
        await expect(fresh.page.getByText('链接已过期，请联系分享者。')).toBeVisible()
        await expect(fresh.page.getByText('先看用户在哪一步停下，再决定如何改进')).toHaveCount(0)
      } finally {
        await fresh.close()
      }
    }
  })

  test('a late answer to an old fragment is dropped', async ({ browser, request }) => {
    const older = await createShare(request, 30)
    const newer = await createShare(request, 90)
    const fresh = await freshPage(browser)
    try {
      let release!: () => void
      const held = new Promise<void>(resolve => { release = resolve })
      let olderAnswered!: () => void
      const olderDone = new Promise<void>(resolve => { olderAnswered = resolve })
      await fresh.page.route(`${SERVICE}/api${SHARE_PATH}`, async route => {
        if (route.request().headers()['x-business-review-token'] !== older) return route.continue()
        await held
        await route.continue().catch(() => undefined)
        olderAnswered()
      })
      await fresh.page.goto(`/business-review/shared#token=${older}`)
      await expect(fresh.page.getByText('正在读取统计结果…')).toBeVisible()
      await fresh.page.evaluate(next => { window.location.hash = `#token=${next}` }, newer)
      await expect(fresh.page.getByText(/ · 90 天对比 · /)).toBeVisible()
      release()
      await olderDone
      await expect(fresh.page.getByText(/ · 90 天对比 · /)).toBeVisible()
      await expect(fresh.page.getByText(/ · 30 天对比 · /)).toHaveCount(0)
    } finally {
      await fresh.close()
    }
  })
})
