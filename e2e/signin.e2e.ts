import { expect, test, type Page } from '@playwright/test'
import { DEMO, freshEmail, injectFault, mailedCode, SERVICE, solveCaptcha } from './support/devService'

/**
 * Answers the page's next sign-in with `status` and the service's fault text, for this page alone: a fault in the
 * service is shared by every test of the run, and another test's clean-up may remove it first. The request still
 * reaches the service, which spends the captcha as it does on every attempt.
 */
async function answerSignIn(page: Page, status: number): Promise<void> {
  const message = `开发服务注入的故障（${status}）`
  await page.route('**/api/auth/login', async (route) => {
    if (route.request().method() !== 'POST') return route.fallback()
    await route.fulfill({ response: await route.fetch(), status, json: { success: false, message, error: message } })
  }, { times: 1 })
}

/** Reads the arithmetic question out of the captcha image, whatever the service's captcha mode. */
async function captchaAnswer(page: Page): Promise<string> {
  const image = page.getByRole('img', { name: '验证码图片' })
  await expect(image).toHaveAttribute('src', /^data:image\/svg\+xml/)
  const src = (await image.getAttribute('src'))!
  return solveCaptcha(decodeURIComponent(src.slice(src.indexOf(',') + 1)))
}

const toast = (page: Page, text: string) => page.locator('#notification-container').getByText(text)
const errorLine = (page: Page) => page.getByTestId('signin-error')

async function openPasswordForm(page: Page, email: string, password: string): Promise<void> {
  await page.goto('/login')
  await page.getByRole('tab', { name: '密码登录' }).click()
  await page.getByPlaceholder('请输入邮箱地址').fill(email)
  await page.getByPlaceholder('请输入密码（至少6位）').fill(password)
  await page.getByPlaceholder('计算结果').fill(await captchaAnswer(page))
}

test.afterEach(async ({ request }, testInfo) => {
  if (testInfo.status !== testInfo.expectedStatus) await request.delete(`${SERVICE}/__dev/faults`)
})

test.describe('password sign-in', () => {
  test('signs the demo account in and opens the app', async ({ page }) => {
    await openPasswordForm(page, DEMO.email, DEMO.password)
    await page.getByRole('button', { name: '登录', exact: true }).click()
    await expect(toast(page, '登录成功！')).toBeVisible()
    await expect(page).toHaveURL(/\/app$/)
  })

  test('a wrong password shows the 401 text and brings a new captcha', async ({ page }) => {
    await openPasswordForm(page, DEMO.email, 'not-the-password')
    const before = await page.getByRole('img', { name: '验证码图片' }).getAttribute('src')
    const captchas = page.waitForRequest((r) => r.url().endsWith('/api/captcha/generate'))
    await page.getByRole('button', { name: '登录', exact: true }).click()
    await expect(errorLine(page)).toHaveText('邮箱或密码错误，请检查后重试')
    await captchas
    await expect(page.getByRole('img', { name: '验证码图片' })).not.toHaveAttribute('src', before!)
    await expect(page.getByPlaceholder('计算结果')).toHaveValue('')
    await expect(page.getByRole('alertdialog', { name: '登录已过期' })).toHaveCount(0)
    // The form keeps what was typed.
    await expect(page.getByPlaceholder('请输入邮箱地址')).toHaveValue(DEMO.email)
  })

  for (const [status, text] of [
    [403, '请先验证您的邮箱地址后再登录'],
    [404, '用户不存在，请先注册账户'],
    [400, '开发服务注入的故障（400）'],
    [500, '服务器内部错误，请稍后再试'],
  ] as const) {
    test(`a ${status} answer shows "${text}" and brings a new captcha`, async ({ page }) => {
      await openPasswordForm(page, DEMO.email, DEMO.password)
      await answerSignIn(page, status)
      // The service spends the captcha on every attempt, whatever the answer.
      const captchas = page.waitForRequest((r) => r.url().endsWith('/api/captcha/generate'))
      await page.getByRole('button', { name: '登录', exact: true }).click()
      await expect(errorLine(page)).toContainText(text)
      await expect(page).toHaveURL(/\/login$/)
      await captchas
      await expect(page.getByPlaceholder('计算结果')).toHaveValue('')
    })
  }

  test('an unverified account is offered a new verification mail', async ({ page, request }) => {
    await openPasswordForm(page, DEMO.email, DEMO.password)
    await answerSignIn(page, 403)
    await page.getByRole('button', { name: '登录', exact: true }).click()
    await injectFault(request, { path: '/auth/resend-email-verification', status: 200, body: { success: true, data: null }, fromPage: true })
    await errorLine(page).getByRole('button', { name: '重新发送验证邮件' }).click()
    await expect(toast(page, '验证邮件已重新发送，请检查您的邮箱')).toBeVisible()
    await expect(errorLine(page)).toHaveCount(0)
  })

  test('checks the form before sending anything', async ({ page }) => {
    const sent: string[] = []
    page.on('request', (r) => r.url().includes('/api/auth/login') && sent.push(r.url()))
    await page.goto('/login')
    await page.getByRole('tab', { name: '密码登录' }).click()
    const submit = page.getByRole('button', { name: '登录', exact: true })
    for (const [fill, text] of [
      [{}, '请输入邮箱地址'],
      [{ email: 'demo@velquora' }, '请输入有效的邮箱地址'],
      [{ email: DEMO.email }, '请输入密码'],
      [{ password: '12345' }, '密码长度不能少于6位'],
      [{ password: DEMO.password }, '请输入验证码'],
    ] as const) {
      if ('email' in fill) await page.getByPlaceholder('请输入邮箱地址').fill(fill.email)
      if ('password' in fill) await page.getByPlaceholder('请输入密码（至少6位）').fill(fill.password)
      await submit.click()
      await expect(errorLine(page)).toHaveText(text)
    }
    expect(sent).toEqual([])
  })
})

test.describe('e-mail code sign-in', () => {
  test('a first sign-in of a new address greets it and offers to set a password', async ({ page, request }) => {
    const email = freshEmail('code-new')
    await page.goto('/login')
    await page.getByPlaceholder('请输入邮箱地址').fill(email)
    const send = page.getByRole('button', { name: '获取验证码' })
    await send.click()
    await expect(toast(page, '验证码已发送到您的邮箱')).toBeVisible()
    const countdown = page.getByRole('button', { name: /^\d+s$/ })
    await expect(countdown).toBeDisabled()
    await expect(countdown).toHaveText(/^(60|59|58)s$/)

    await page.getByPlaceholder('请输入6位验证码').fill(await mailedCode(request, email))
    await page.getByRole('button', { name: '登录', exact: true }).click()
    await expect(toast(page, '欢迎使用 Velquora！')).toBeVisible()
    const prompt = page.getByRole('dialog', { name: '设置登录密码' })
    await expect(prompt).toBeVisible()
    await expect(prompt).toContainText('您当前使用的是邮箱验证码登录')
    await prompt.getByRole('button', { name: '立即设置' }).click()
    await expect(page).toHaveURL(/\/settings\?tab=security$/)
  })

  test('a code of five digits is refused before anything is sent', async ({ page }) => {
    const sent: string[] = []
    page.on('request', (r) => r.url().includes('/api/auth/login-with-code') && sent.push(r.url()))
    await page.goto('/login')
    await page.getByPlaceholder('请输入邮箱地址').fill(DEMO.email)
    await page.getByPlaceholder('请输入6位验证码').fill('12345')
    await page.getByRole('button', { name: '登录', exact: true }).click()
    await expect(errorLine(page)).toHaveText('请输入6位验证码')
    expect(sent).toEqual([])
  })

  test('a wrong code shows the wrong-code text, also when answered with 401, and never the expired dialog', async ({ page, request }) => {
    const email = freshEmail('code-wrong')
    await page.goto('/login')
    await page.getByPlaceholder('请输入邮箱地址').fill(email)
    await page.getByRole('button', { name: '获取验证码' }).click()
    const code = await mailedCode(request, email)
    const wrong = code === '000000' ? '111111' : '000000'

    await page.getByPlaceholder('请输入6位验证码').fill(wrong)
    await page.getByRole('button', { name: '登录', exact: true }).click()
    await expect(errorLine(page)).toHaveText('验证码错误，请重新输入')

    // Answered for this page once: a service fault would also catch other workers' code sign-ins.
    await page.route('**/api/auth/login-with-code', (route) => route.fulfill({ status: 401, json: { success: false } }), { times: 1 })
    await page.getByRole('button', { name: '登录', exact: true }).click()
    await expect(errorLine(page)).toHaveText('验证码错误，请重新输入')
    await expect(page.getByRole('alertdialog', { name: '登录已过期' })).toHaveCount(0)
    await expect(page).toHaveURL(/\/login$/)

    // The right code still works afterwards.
    await page.getByPlaceholder('请输入6位验证码').fill(code)
    await page.getByRole('button', { name: '登录', exact: true }).click()
    await expect(toast(page, '欢迎使用 Velquora！')).toBeVisible()
  })

  for (const [status, text] of [
    [429, '请求过于频繁，请稍后再试'],
    [500, '发送验证码失败，请重试'],
  ] as const) {
    test(`sending a code answered ${status} without words shows "${text}"`, async ({ page }) => {
      await page.goto('/login')
      await page.getByPlaceholder('请输入邮箱地址').fill(freshEmail('code-fail'))
      // Answered for this page only: a service fault would also catch other workers' sign-ins.
      await page.route('**/api/auth/send-login-code', (route) => route.fulfill({ status, json: { success: false } }))
      await page.getByRole('button', { name: '获取验证码' }).click()
      await expect(errorLine(page)).toHaveText(text)
      await expect(toast(page, text)).toBeVisible()
      await expect(page.getByRole('button', { name: '获取验证码' })).toBeEnabled()
    })
  }
})

test.describe('the rest of the page', () => {
  test('the forgot-password dialog checks the address and reports an unknown one', async ({ page }) => {
    await page.goto('/login')
    await page.getByRole('tab', { name: '密码登录' }).click()
    await page.getByRole('button', { name: '忘记密码？' }).click()
    const dialog = page.getByRole('dialog', { name: '重置密码' })
    const field = dialog.getByPlaceholder('请输入注册邮箱')
    await dialog.getByRole('button', { name: '发送重置邮件' }).click()
    await expect(dialog).toContainText('请输入邮箱地址')
    await field.fill('nobody@x')
    await dialog.getByRole('button', { name: '发送重置邮件' }).click()
    await expect(dialog).toContainText('请输入有效的邮箱地址')
    await field.fill(freshEmail('nobody'))
    await dialog.getByRole('button', { name: '发送重置邮件' }).click()
    await expect(dialog).toContainText('该邮箱地址未注册')
    await dialog.getByRole('button', { name: '取消' }).click()
    await expect(dialog).toBeHidden()
  })

  test('opens the registration with the address from the link filled in', async ({ page }) => {
    await page.goto('/login?mode=register&email=new%40velquora.test')
    await expect(page.getByRole('heading', { name: '创建你的溪笺' })).toBeVisible()
    await expect(page.getByPlaceholder('请输入邮箱地址')).toHaveValue('new@velquora.test')
    await page.getByRole('button', { name: '立即登录' }).click()
    await expect(page.getByRole('heading', { name: '欢迎回来' })).toBeVisible()
    await expect(page.getByPlaceholder('请输入邮箱地址')).toHaveValue('')
  })

  test('a failed WeChat return is told and leaves the address clean', async ({ page }) => {
    await page.goto('/login?error=no_unionid')
    await expect(toast(page, '请先在微信开放平台绑定服务号')).toBeVisible()
    await expect(page).toHaveURL(/\/login$/)
  })

  test('the WeChat button reports a service that cannot start it', async ({ page }) => {
    await page.goto('/login')
    await page.route('**/api/auth/wechat/login-url*', (route) =>
      route.fulfill({ status: 503, json: { success: false, message: '微信登录暂不可用' } }))
    await page.getByRole('button', { name: '微信扫码登录' }).click()
    await expect(toast(page, '微信登录暂不可用')).toBeVisible()
    await expect(page.getByRole('button', { name: '微信扫码登录' })).toBeEnabled()
  })

  test('the language menu switches and keeps the interface language', async ({ page }) => {
    await page.goto('/login')
    await expect(page.locator('.auth-brand__small')).toHaveText('溪笺')
    await page.getByRole('button', { name: '切换语言' }).click()
    await page.getByRole('menuitemradio', { name: 'English' }).click()
    await expect(page.locator('html')).toHaveAttribute('lang', 'en')
    await expect(page.getByRole('heading', { name: 'Welcome back' })).toBeVisible()
    // English has one name for the product: the brand is not repeated.
    await expect(page.locator('.auth-brand__small')).toHaveCount(0)
    expect(await page.evaluate(() => localStorage.getItem('bv-lang'))).toBe('en')
    await page.reload()
    await expect(page.getByRole('heading', { name: 'Welcome back' })).toBeVisible()
  })

  test('shows the clock and the release line', async ({ page }) => {
    await page.goto('/login')
    await expect(page.getByTestId('auth-clock')).toHaveText(/^\d{2}:\d{2}:\d{2}$/)
    await expect(page.getByRole('link', { name: /^v3\.0\.3 · 查看更新$/ })).toHaveAttribute('href', '/help?section=version-updates')
  })
})
