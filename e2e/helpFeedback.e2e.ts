import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { freshAccountSession, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

// A 1 × 1 PNG: small enough that no re-encoding happens.
const PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=', 'base64')
const png = (name: string) => ({ name, mimeType: 'image/png', buffer: PNG })

async function uploaded(request: APIRequestContext, token: string): Promise<string> {
  const answer = await request.post(`${SERVICE}/api/upload/image`, {
    headers: { Authorization: `Bearer ${token}` },
    multipart: { image: png('shot.png') },
  })
  expect(answer.ok()).toBe(true)
  return (await answer.json()).data.imagePath
}

async function feedbackWithImage(request: APIRequestContext, token: string): Promise<number> {
  const image = await uploaded(request, token)
  const made = await request.post(`${SERVICE}/api/feedback`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { content: '导出的文件打不开，请帮忙看看', images: [image] },
  })
  expect(made.ok()).toBe(true)
  return (await made.json()).data.id
}

async function openFeedback(page: Page, token: string): Promise<void> {
  await handOff(page, token, '/help?section=feedback')
  await page.reload()
  await expect(page.getByRole('heading', { name: '我的反馈' })).toBeVisible()
}

const switchAttachments = (request: APIRequestContext, body: object) => request.put(`${SERVICE}/__dev/feedback-attachments`, { data: body })

test.describe.configure({ mode: 'serial' })

test.afterEach(async ({ request }) => {
  await switchAttachments(request, { svg: false, redirect: false })
})

test('seven images with three uploaded take two, and the feedback is sent with all five', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'feedback')
  await openFeedback(page, token)
  const files = page.getByTestId('feedback-files')
  await files.setInputFiles([png('a.png'), png('b.png'), png('c.png')])
  await expect(page.getByText('已上传 3 / 5 张')).toBeVisible()
  await files.setInputFiles(Array.from({ length: 7 }, (_, i) => png(`more-${i}.png`)))
  await expect(page.getByText('最多只能上传5张图片')).toBeVisible()
  await expect(page.getByText('已上传 5 / 5 张')).toBeVisible()
  await expect(page.getByRole('button', { name: '选择图片' })).toBeDisabled()

  await page.getByRole('textbox', { name: '反馈内容' }).fill('一二三四五六七八九十')
  await page.getByRole('button', { name: '提交反馈' }).click()
  await expect(page.getByText('反馈提交成功！我们会尽快处理。')).toBeVisible()
  await expect(page.getByTestId('feedback-item')).toHaveCount(1)
  await expect(page.getByTestId('feedback-item').locator('img')).toHaveCount(5)
  await expect(page.getByText('已上传 0 / 5 张')).toBeVisible()
})

test('attachments show for their author; an SVG or a redirect is refused', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'feedback')
  await feedbackWithImage(request, token)
  await openFeedback(page, token)
  const item = page.getByTestId('feedback-item')
  await expect(item.getByRole('button', { name: '预览反馈图片' })).toBeVisible()
  await item.getByRole('button', { name: '预览反馈图片' }).click()
  await expect(page.getByRole('dialog', { name: '图片预览' })).toBeVisible()
  await page.keyboard.press('Escape')

  await switchAttachments(request, { svg: true })
  await page.reload()
  await expect(item.getByText('图片类型无效')).toBeVisible()

  await switchAttachments(request, { svg: false, redirect: true })
  await page.reload()
  await expect(item.getByText('图片暂时无法查看')).toBeVisible()
})

test('a sign-out in another tab drops the private image without a reload', async ({ page, context, request }) => {
  const { token } = await freshAccountSession(request, 'feedback')
  await feedbackWithImage(request, token)
  await openFeedback(page, token)
  await expect(page.getByRole('button', { name: '预览反馈图片' })).toBeVisible()
  await page.evaluate(() => ((window as unknown as { __sameDocument: boolean }).__sameDocument = true))

  const second = await context.newPage()
  await second.goto('/todo')
  await second.getByRole('button', { name: '账户' }).click()
  await second.getByRole('menu', { name: '账户' }).getByRole('menuitem', { name: '退出登录' }).click()

  // Signed out, the page leaves the app frame and shows a visitor's empty list: nothing private stays.
  await expect(page.getByText('暂无反馈记录')).toBeVisible()
  await expect(page.getByRole('button', { name: '预览反馈图片' })).toHaveCount(0)
  await expect(page.locator('img[src^="blob:"]')).toHaveCount(0)
  expect(await page.evaluate(() => (window as unknown as { __sameDocument?: boolean }).__sameDocument)).toBe(true)
})

test('a replied item has no delete button; an unreplied one deletes after the confirmation', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'feedback')
  const replied = await feedbackWithImage(request, token)
  await request.post(`${SERVICE}/__dev/feedback/${replied}/reply`, { data: { content: '已收到，正在处理' } })
  await request.post(`${SERVICE}/api/feedback`, { headers: { Authorization: `Bearer ${token}` }, data: { content: '希望支持按周导出统计数据' } })
  await openFeedback(page, token)

  const items = page.getByTestId('feedback-item')
  await expect(items).toHaveCount(2)
  const answered = items.filter({ hasText: '管理员回复' })
  await expect(answered.getByText('已收到，正在处理')).toBeVisible()
  await expect(answered.getByTitle('删除反馈')).toHaveCount(0)

  page.once('dialog', (dialog) => void dialog.accept())
  await items.filter({ hasText: '按周导出' }).getByTitle('删除反馈').click()
  await expect(page.getByText('反馈已删除')).toBeVisible()
  await expect(items).toHaveCount(1)
})

test('a visitor lists nothing and a submit asks to sign in, keeping the text', async ({ page }) => {
  const feedbackCalls: string[] = []
  page.on('request', (req) => {
    if (new URL(req.url()).pathname.startsWith('/api/feedback')) feedbackCalls.push(req.url())
  })
  await page.goto('/help?section=feedback')
  await expect(page.getByText('暂无反馈记录')).toBeVisible()
  const field = page.getByRole('textbox', { name: '反馈内容' })
  await field.fill('登录页的验证码看不清楚')
  await page.getByRole('button', { name: '提交反馈' }).click()
  await expect(page.getByText('请先登录')).toBeVisible()
  await expect(field).toHaveValue('登录页的验证码看不清楚')
  await expect(page.getByText('登录已过期')).toHaveCount(0)
  expect(feedbackCalls).toEqual([])
})

test('the older view outlines an anchored entry, and a desktop download is counted without a token', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'feedback')
  await handOff(page, token, '/help?section=version-updates&tools=legacy&anchor=web-version-3-0-2')
  await page.reload()
  await expect(page.locator('#web-version-3-0-2')).toHaveClass(/legacy-anchor-outline/)
  await expect(page.getByText('当前版本 v3.0.3')).toBeVisible()

  await page.route('**/downloads/*', (route) => route.fulfill({ status: 200, body: 'x', contentType: 'application/octet-stream' }))
  await page.goto('/help?section=desktop&tools=legacy')
  const counted = page.waitForRequest((req) => req.url().endsWith('/api/admin/downloads/record'))
  await page.getByText('下载 DMG 安装包').click()
  const sent = await counted
  expect(sent.headers().authorization).toBeUndefined()
  expect(sent.postDataJSON()).toEqual({ platform: 'macos', version: '2.0.0' })
})

test('the older view searches its topics, and the agent guide offers its file beside the settings pictures', async ({ page }) => {
  await page.goto('/help?section=common-questions&tools=legacy')
  await expect(page.getByRole('heading', { name: '常见问题' })).toBeVisible()
  const search = page.getByRole('searchbox', { name: '搜索功能或问题' })
  await search.fill('ai')
  await expect(page.getByText('找到 1 个相关结果')).toBeVisible()
  await expect(page.getByRole('button', { name: /AI 分析.*高级功能/ })).toBeVisible()
  await search.fill('')
  await expect(page.getByRole('heading', { name: '溪笺是什么' })).toBeVisible()

  await page.getByRole('button', { name: 'Agent（智能体）接入' }).click()
  const file = page.getByRole('link', { name: 'Velquora_SKILL.md' })
  await expect(file).toHaveAttribute('download', 'Velquora_SKILL.md')
  const guide = await page.request.get((await file.getAttribute('href'))!)
  expect(await guide.text()).toContain('BREVANA_TOKEN')
  const pictures = page.locator('.legacy-help__guide-section figure img')
  await expect(pictures).toHaveCount(4)
  for (const picture of await pictures.all()) {
    await picture.scrollIntoViewIfNeeded()
    await expect.poll(() => picture.evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth > 0)).toBe(true)
  }
  await expect(page.locator('.help-figure__placeholder')).toHaveCount(0)
})

test('on a narrow screen the older view closes its side panel once a topic or article is chosen', async ({ page }) => {
  await page.setViewportSize({ width: 390, height: 800 })
  await page.goto('/help?section=about')
  const menu = page.getByRole('button', { name: '菜单' })
  const panel = page.locator('#legacy-help-panel')
  await expect(page.getByText('Velquora 101')).toBeVisible()
  await expect(panel).toBeHidden()
  await menu.click()
  await panel.getByRole('button', { name: '数据分析' }).click()
  await expect(panel).toBeHidden()
  await expect(menu).toHaveAttribute('aria-expanded', 'false')

  await menu.click()
  await expect(panel).toBeVisible()
  await page.getByRole('button', { name: /看懂分析页/ }).click()
  await expect(panel).toBeHidden()
  await expect(page.getByRole('heading', { name: '看懂分析页' })).toBeVisible()
})
