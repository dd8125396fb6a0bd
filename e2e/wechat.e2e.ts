import { expect, test, type Page } from '@playwright/test'
import { demoSession, freshEmail, mailedCode, SERVICE } from './support/devService'

const toast = (page: Page, text: string) => page.locator('#notification-container').getByText(text)

/** Starts WeChat sign-in from the sign-in page and picks one outcome on the fake authorisation page. */
async function throughWechat(page: Page, outcome: string): Promise<void> {
  await page.goto('/login')
  await page.getByRole('button', { name: '微信扫码登录' }).click()
  await expect(page).toHaveURL(/\/__dev\/wechat\/authorize/)
  await page.locator(`[data-outcome="${outcome}"]`).click()
}

test.describe('WeChat sign-in', () => {
  test('the fake page signs the demo account in, and going back never shows the token', async ({ page }) => {
    await throughWechat(page, 'returning')
    await expect(toast(page, '欢迎回来！')).toBeVisible()
    await expect(page).toHaveURL(/\/app$/)
    await page.goBack()
    await expect(page).not.toHaveURL(/token=/)
    await page.goBack()
    await expect(page).not.toHaveURL(/token=/)
  })

  test('a cold return with a valid token signs nobody in', async ({ page, request }) => {
    const { token } = await demoSession(request)
    await page.goto(`/login?from=wechat&token=${encodeURIComponent(token)}`)
    await expect(toast(page, '登录失败，请重试')).toBeVisible()
    await expect(page).toHaveURL(/\/login$/)
    // Signed out, the app sends the visitor to the landing page.
    await page.goto('/app')
    await expect(page.getByTestId('landing')).toBeVisible()
    await expect(page).not.toHaveURL(/\/app/)
  })

  test('an error return shows its text', async ({ page }) => {
    await throughWechat(page, 'no_unionid')
    await expect(toast(page, '请先在微信开放平台绑定服务号')).toBeVisible()
    await expect(page).toHaveURL(/\/login$/)
  })
})

test.describe('WeChat binding', () => {
  test('without a temporary token the page sends the visitor to sign in', async ({ page }) => {
    await page.goto('/wechat-bind')
    await expect(toast(page, '无效的访问链接')).toBeVisible()
    await expect(page).toHaveURL(/\/login$/)
  })

  test('a crafted link with a temporary token is not used', async ({ page }) => {
    await page.goto('/wechat-bind?temp_token=crafted')
    await expect(toast(page, '无效的访问链接')).toBeVisible()
    await expect(page).toHaveURL(/\/login$/)
  })

  test('"我是新用户" makes an account and signs it in; the token left the address', async ({ page }) => {
    await throughWechat(page, 'unbound')
    await expect(page.getByText('微信验证成功')).toBeVisible()
    await expect(page).toHaveURL(/\/wechat-bind$/)
    await page.getByRole('button', { name: /我是新用户/ }).click()
    await expect(toast(page, '🎉 欢迎使用 Velquora！')).toBeVisible()
    await expect(page).toHaveURL(/\/app$/)
  })

  test('binding to an e-mail account needs both fields and the mailed code', async ({ page, request }) => {
    const email = freshEmail('bind')
    // An existing e-mail account to bind to (registered without a sign-in code, which the service sends once a minute).
    expect((await request.post(`${SERVICE}/api/auth/register`, { data: { email, password: 'secret-123', nickname: 'bind' } })).ok()).toBe(true)

    await throughWechat(page, 'unbound')
    await page.getByRole('button', { name: /我已有账号/ }).click()
    const confirm = page.getByRole('button', { name: '确认绑定' })
    await expect(confirm).toBeDisabled()
    await page.getByPlaceholder('请输入您的邮箱').fill(email)
    await expect(confirm).toBeDisabled()
    await page.getByRole('button', { name: '获取验证码' }).click()
    await expect(toast(page, '验证码已发送，请查收邮箱')).toBeVisible()
    await page.getByRole('textbox', { name: '验证码' }).fill(await mailedCode(request, email))
    await expect(confirm).toBeEnabled()
    await confirm.click()
    await expect(toast(page, '绑定成功！')).toBeVisible()
    await expect(page).toHaveURL(/\/app$/)
  })
})
