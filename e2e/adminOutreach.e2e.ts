import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { ADMIN_ACCOUNTS, sidebar, signInAdmin, toast, type AdminAccount } from './support/adminConsole'
import { SERVICE, freshAccountSession, freshEmail, solveCaptcha } from './support/devService'
import { handOff } from './support/handOff'

/** A console token for calls a test makes itself, through the same sign-in as the page. */
async function adminApiToken(request: APIRequestContext, who: AdminAccount): Promise<string> {
  const captcha = await (await request.get(`${SERVICE}/api/captcha/generate`)).json()
  const { email, password } = ADMIN_ACCOUNTS[who]
  const login = await request.post(`${SERVICE}/api/admin/login`, {
    data: { username: email, password, captchaId: captcha.data.captchaId, captchaAnswer: solveCaptcha(captcha.data.captchaSvg) },
  })
  expect(login.ok()).toBe(true)
  return (await login.json()).data.token
}

async function feedbackFromFreshUser(request: APIRequestContext, label: string): Promise<{ id: number; content: string }> {
  const { token } = await freshAccountSession(request, label)
  const content = `${label} 导出的文件打不开 ${Date.now()}-${Math.random()}`
  const res = await request.post(`${SERVICE}/api/feedback`, { headers: { Authorization: `Bearer ${token}` }, data: { content } })
  expect(res.ok()).toBe(true)
  return { id: (await res.json()).data.id, content }
}

async function openTab(page: Page, group: string, tab: string): Promise<void> {
  await sidebar(page).locator(`[data-group="${group}"]`).click()
  await page.locator(`[data-tab="${tab}"]`).click()
}

async function findFeedback(page: Page, content: string) {
  await sidebar(page).locator('[data-group="reach"]').click()
  await page.getByPlaceholder('搜索用户邮箱或反馈内容...').fill(content)
  await page.getByRole('button', { name: '搜索', exact: true }).click()
  const row = page.getByTestId('feedback-row').filter({ hasText: content })
  await expect(row).toHaveCount(1)
  return row
}

test.describe('feedback', () => {
  test('a reply to a pending item shows it as processing without asking the service again', async ({ page, request }) => {
    const { id, content } = await feedbackFromFreshUser(request, 'reply')
    await signInAdmin(page, 'admin')
    const row = await findFeedback(page, content)
    await expect(row).toContainText('新')
    await row.getByRole('button', { name: '查看详情' }).click()
    const detail = page.getByTestId('feedback-detail')
    await expect(detail.getByTestId('detail-status')).toHaveText('待处理')
    const detailReads: string[] = []
    page.on('request', r => { if (new URL(r.url()).pathname === `/api/admin/feedback/${id}`) detailReads.push(r.url()) })
    await detail.getByLabel('回复用户').fill('我们已经在排查了')
    const listReload = page.waitForRequest(r => new URL(r.url()).pathname === '/api/admin/feedback')
    await detail.getByRole('button', { name: '发送', exact: true }).click()
    await expect(detail.getByTestId('detail-status')).toHaveText('处理中')
    await expect(detail.getByText('我们已经在排查了')).toBeVisible()
    await listReload
    await expect(row).toContainText('处理中')
    expect(detailReads).toEqual([])
  })

  test('a status change from the list toasts the new status', async ({ page, request }) => {
    const { content } = await feedbackFromFreshUser(request, 'status')
    await signInAdmin(page, 'admin')
    const row = await findFeedback(page, content)
    await row.getByRole('button', { name: '标记为处理中' }).click()
    await expect(toast(page, '状态已更新为：处理中')).toBeVisible()
    await expect(row).toContainText('处理中')
    await expect(row.getByRole('button', { name: '标记为已解决' })).toBeVisible()
  })

  test('a read-only admin\'s status change is refused and shows why', async ({ page, request }) => {
    const { id, content } = await feedbackFromFreshUser(request, 'readonly')
    await signInAdmin(page, 'readonly')
    const row = await findFeedback(page, content)
    const refused = page.waitForResponse(r => r.url().endsWith(`/api/admin/feedback/${id}/status`))
    await row.getByRole('button', { name: '标记为处理中' }).click()
    expect((await refused).status()).toBe(403)
    await expect(toast(page, '只读管理员不能修改数据')).toBeVisible()
    await expect(row).toContainText('待处理')
  })
})

test.describe('announcements', () => {
  // Blocking hides every announcement from everyone for a moment; the cases here take turns.
  test.describe.configure({ mode: 'serial' })

  test('a plain admin sees the list without the block, the new button or row actions', async ({ page }) => {
    await signInAdmin(page, 'admin')
    await openTab(page, 'reach', 'notifications')
    await expect(page.getByTestId('announcement-row').filter({ hasText: '欢迎使用 Velquora' })).toBeVisible()
    const panel = page.getByTestId('admin-announcements')
    await expect(panel.getByRole('button', { name: '屏蔽通知' })).toHaveCount(0)
    await expect(panel.getByRole('button', { name: '新增通知' })).toHaveCount(0)
    await expect(panel.getByRole('button', { name: '编辑' })).toHaveCount(0)
  })

  test('saving an announcement without touching its time keeps its instant to the millisecond', async ({ page, request }) => {
    const token = await adminApiToken(request, 'super')
    const title = `维护通知 ${Date.now()}`
    const publishedAt = '2026-03-08T07:30:45.123Z'
    const created = await request.post(`${SERVICE}/api/admin/notifications`, {
      headers: { Authorization: `Bearer ${token}` },
      data: { title, content: '今晚维护一小时', publisherName: '运营', publishedAt, isActive: false },
    })
    expect(created.ok()).toBe(true)
    await signInAdmin(page, 'super')
    await openTab(page, 'reach', 'notifications')
    await page.getByTestId('announcement-row').filter({ hasText: title }).getByRole('button', { name: '编辑' }).click()
    const editor = page.getByTestId('announcement-editor')
    await editor.getByPlaceholder('请输入通知标题').fill(`${title} 延期`)
    const saved = page.waitForRequest(r => r.method() === 'PUT' && r.url().includes('/api/admin/notifications/'))
    await editor.getByRole('button', { name: '保存' }).click()
    expect((await saved).postDataJSON()).toMatchObject({ title: `${title} 延期`, publishedAt, isActive: false })
    await expect(toast(page, '通知更新成功')).toBeVisible()
    await expect(page.getByTestId('announcement-row').filter({ hasText: `${title} 延期` })).toBeVisible()
  })

  test('blocking hides every announcement from users until it is lifted', async ({ page, browser, request }) => {
    const { token } = await freshAccountSession(request, 'block')
    const user = await browser.newContext()
    const userPage = await user.newPage()
    try {
      await signInAdmin(page, 'super')
      await openTab(page, 'reach', 'notifications')
      await page.getByRole('button', { name: '屏蔽通知' }).click()
      await expect(toast(page, '通知已屏蔽，前台用户看不到任何通知')).toBeVisible()
      await handOff(userPage, token, '/community?tab=announcements')
      await expect(userPage.getByText('暂时没有新通知')).toBeVisible()
      await expect(userPage.getByText('欢迎使用 Velquora')).toHaveCount(0)

      await page.getByRole('button', { name: '恢复通知' }).click()
      await expect(toast(page, '通知已恢复，前台用户可正常查看')).toBeVisible()
      await userPage.reload()
      await expect(userPage.getByText('欢迎使用 Velquora')).toBeVisible()
    } finally {
      const admin = await adminApiToken(request, 'super')
      const state = await (await request.get(`${SERVICE}/api/admin/notifications/block-status`, { headers: { Authorization: `Bearer ${admin}` } })).json()
      if (state.data.blocked) await request.post(`${SERVICE}/api/admin/notifications/block-toggle`, { headers: { Authorization: `Bearer ${admin}` } })
      await user.close()
    }
  })
})

test.describe('e-mail', () => {
  test('a blast that runs for three polls ends in its summary', async ({ page, request }) => {
    test.setTimeout(60_000)
    const account = await freshAccountSession(request, 'blast')
    const me = await (await request.get(`${SERVICE}/api/auth/me`, { headers: { Authorization: `Bearer ${account.token}` } })).json()
    const email: string = me.data.email ?? me.data.user?.email
    await request.post(`${SERVICE}/__dev/email-blast/outcomes`, { data: { email, runningReads: 3 } })
    await signInAdmin(page, 'super')
    await openTab(page, 'reach', 'email-blast')
    const reads: string[] = []
    page.on('request', r => { if (r.url().includes('/api/admin/email-blast/status/')) reads.push(r.url()) })
    await page.getByRole('listitem').filter({ hasText: email }).getByRole('checkbox').check()
    await expect(page.getByText(/^已选 1 人/)).toBeVisible()
    await page.getByPlaceholder('请输入邮件主题').fill('好久不见')
    await page.getByPlaceholder('请输入邮件内容，支持 HTML 标签').fill('<p>回来看看</p>')
    page.once('dialog', d => void d.accept())
    await page.getByRole('button', { name: '发送给已选 1 人' }).click()
    await expect(page.getByTestId('email-progress')).toContainText('正在发送... 0 / 1 封')
    const done = page.getByTestId('email-done')
    await expect(done).toContainText('发送完成：', { timeout: 20_000 })
    await expect(done).toContainText('成功 1 封 / 失败 0 封')
    expect(reads).toHaveLength(4)
  })

  test('a single send still running at its first read and then failing shows the service\'s error', async ({ page, request }) => {
    test.setTimeout(60_000)
    const to = freshEmail('single')
    await request.post(`${SERVICE}/__dev/email-blast/outcomes`, { data: { email: to, runningReads: 1, error: '收件地址不存在' } })
    await signInAdmin(page, 'super')
    await openTab(page, 'reach', 'email-blast')
    await page.getByPlaceholder('user@example.com').fill(to)
    await page.getByLabel('主题', { exact: true }).fill('测试')
    await page.getByLabel('内容', { exact: true }).fill('<b>你好</b>')
    const reads: number[] = []
    page.on('response', r => { if (r.url().includes('/api/admin/email-blast/status/')) reads.push(r.status()) })
    await page.getByRole('button', { name: '发送', exact: true }).click()
    await expect(page.getByTestId('single-result')).toHaveText('发送失败：收件地址不存在', { timeout: 15_000 })
    expect(reads).toEqual([200, 200])
    await expect(page.getByText('发送成功！')).toHaveCount(0)
  })
})

test('a post that changed meanwhile is refused with the service\'s message and the fresh list', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'moderation')
  const content = `番茄钟真好用 ${Date.now()}-${Math.random()}`
  const made = await request.post(`${SERVICE}/api/community/posts`, { headers: { Authorization: `Bearer ${token}` }, data: { content } })
  const postId = (await made.json()).data.post.id
  await signInAdmin(page, 'owner')
  await openTab(page, 'reach', 'community-review')
  const review = page.getByTestId('community-moderation')
  const row = review.getByTestId('review-row').filter({ hasText: content })
  await expect(row).toHaveCount(1)
  // Another moderator touches it: still pending, a newer revision.
  await request.post(`${SERVICE}/__dev/community/posts/${postId}/status`, { data: { status: 'pending' } })
  await row.getByRole('button', { name: '审核通过' }).click()
  await expect(review.getByRole('alert')).toHaveText('内容已被其他管理员处理，请刷新后重试')
  await row.getByRole('button', { name: '审核通过' }).click()
  await expect(review.getByRole('status')).toHaveText('已通过')
  await expect(row).toHaveCount(0)
})

test('token use and achievements show the service\'s figures to a plain admin', async ({ page }) => {
  await signInAdmin(page, 'admin')
  await openTab(page, 'sys', 'pat-users')
  const tokens = page.getByTestId('admin-token-usage')
  await expect(tokens.getByRole('heading', { name: 'API 接入用户' })).toBeVisible()
  await expect(tokens.getByText('已接入用户数').locator('..').locator('strong')).toHaveText(/^\d+$/)
  await openTab(page, 'growth', 'growth')
  const growth = page.getByTestId('admin-achievements')
  await expect(growth.getByRole('cell', { name: /^Lv1 / })).toBeVisible()
  await expect(growth.getByText('活跃分 = 活跃天×10 + 记录段(≤20) + 待办(≤20) + 印记×3')).toBeVisible()
})
