import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { DEMO, freshEmail, SERVICE, solveCaptcha } from './support/devService'

const toast = (page: Page, text: string) => page.locator('#notification-container').getByText(text)
const inline = (page: Page) => page.locator('#app').getByRole('alert')

async function verificationLink(request: APIRequestContext, to: string): Promise<string> {
  let link: string | undefined
  await expect.poll(async () => {
    const body = await (await request.get(`${SERVICE}/__dev/mail`, { params: { to } })).json()
    link = body.data.mails.find((m: { kind: string }) => m.kind === 'verify-email')?.link
    return link
  }).toMatch(/^\/verify-email\?token=/)
  return link!
}

async function sendVerification(page: Page, email: string): Promise<void> {
  await page.goto('/login?mode=register')
  const field = page.getByPlaceholder('请输入邮箱地址')
  await field.fill(email)
  await field.blur()
  await page.getByRole('button', { name: '发送验证邮件' }).click()
}

/** Registers up to step 2 through the mailed link, opened in a second tab. */
async function reachAccountStep(page: Page, request: APIRequestContext, email: string): Promise<void> {
  await sendVerification(page, email)
  const link = await verificationLink(request, email)
  const mailTab = await page.context().newPage()
  await mailTab.goto(link)
  await expect(mailTab.getByTestId('verify-done')).toBeVisible()
  await mailTab.close()
  // Polling checks every 3 s.
  await expect(page.getByRole('heading', { name: '设置您的账户' })).toBeVisible({ timeout: 4500 })
}

async function captchaAnswer(page: Page): Promise<{ src: string; answer: string }> {
  const image = page.getByRole('img', { name: '验证码图片' })
  await expect(image).toHaveAttribute('src', /^data:image\/svg\+xml/)
  const src = (await image.getAttribute('src'))!
  return { src, answer: solveCaptcha(decodeURIComponent(src.slice(src.indexOf(',') + 1))) }
}

async function fillAccount(page: Page, captcha: string): Promise<void> {
  await page.getByPlaceholder('请输入昵称').fill('新朋友')
  await page.getByPlaceholder('请输入密码（至少6位）').fill('secret-123')
  await page.getByPlaceholder('请再次输入密码').fill('secret-123')
  await page.getByPlaceholder('请输入计算结果').fill(captcha)
}

test.describe('registration', () => {
  test('a registered address shows the 409 text', async ({ page }) => {
    await sendVerification(page, DEMO.email)
    await expect(inline(page)).toHaveText('该邮箱已被注册，请使用其他邮箱或直接登录')
  })

  test('the mailed link moves the form to step 2; a wrong captcha brings a new one; completion opens the app', async ({ page, request }) => {
    await reachAccountStep(page, request, freshEmail('reg'))
    const first = await captchaAnswer(page)
    await fillAccount(page, String(Number(first.answer) + 1))
    await page.getByRole('button', { name: '完成注册' }).click()
    await expect(inline(page)).toHaveText('验证码错误，请重新输入')
    const second = await captchaAnswer(page)
    expect(second.src).not.toBe(first.src)

    await page.getByPlaceholder('请输入计算结果').fill(second.answer)
    await page.getByRole('button', { name: '完成注册' }).click()
    await expect(toast(page, '注册成功！')).toBeVisible()
    await page.getByRole('button', { name: '进入Velquora' }).click()
    await expect(page).toHaveURL(/\/app$/)
  })
  test('a verified address coming back without the mode goes on at the account step', async ({ page, request }) => {
    const email = freshEmail('resume')
    await sendVerification(page, email)
    await expect(page.getByRole('button', { name: '发送验证邮件' })).toBeDisabled()
    const link = await verificationLink(request, email)
    await page.goto(link)
    await expect(page.getByTestId('verify-done')).toBeVisible()
    await page.goto(`/login?emailVerified=true&email=${encodeURIComponent(email)}`)
    await expect(page.getByRole('heading', { name: '设置您的账户' })).toBeVisible()
    await expect(page.getByText(email)).toBeVisible()
    await expect(toast(page, '邮箱验证成功，请完成账户设置')).toBeVisible()
  })
})

test.describe('mailed links', () => {
  test('/reset-password without a token shows the error and sends nothing', async ({ page }) => {
    const posts: string[] = []
    page.on('request', (r) => { if (r.method() === 'POST' && r.url().includes('/auth/reset-password')) posts.push(r.url()) })
    await page.goto('/reset-password')
    await expect(inline(page)).toHaveText('缺少重置令牌，请通过邮件中的链接访问此页面')
    await page.getByPlaceholder('请输入新密码').fill('secret-123')
    await page.getByPlaceholder('请再次输入新密码').fill('secret-123')
    await page.getByRole('button', { name: '重置密码' }).click()
    await expect(inline(page)).toHaveText('重置链接已失效，请重新申请')
    expect(posts).toEqual([])
  })

  test('a verification token with "+" and "&" reaches the service intact', async ({ page }) => {
    const asked = page.waitForRequest((r) => r.url().includes('/api/auth/verify-email'))
    await page.goto(`/verify-email?token=${encodeURIComponent('a+b&c')}`)
    expect(new URL((await asked).url()).searchParams.get('token')).toBe('a+b&c')
    await expect(inline(page)).toHaveText('验证链接已过期或无效，请重新发送验证邮件')
  })

  test('signed out, the bare pages show the site footer', async ({ page }) => {
    await page.goto('/verify-email')
    await expect(page.getByTestId('marketing-footer')).toContainText('产品功能')
  })
})
