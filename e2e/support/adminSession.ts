// Console sessions for the end-to-end tests: through the sign-in page, or a bare token for set-up calls.
import { expect, type APIRequestContext, type Page } from '@playwright/test'
import { SERVICE, solveCaptcha } from './devService'

export const ADMIN_ACCOUNTS = {
  admin: { email: 'admin@velquora.test', password: 'velquora-admin' },
  readonly: { email: 'readonly@velquora.test', password: 'velquora-readonly' },
  super: { email: 'super@velquora.test', password: 'velquora-super' },
  owner: { email: 'owner@velquora.test', password: 'velquora-owner' },
} as const
export type AdminAccount = keyof typeof ADMIN_ACCOUNTS

export async function signInToConsole(page: Page, who: AdminAccount): Promise<void> {
  const image = page.getByRole('img', { name: '验证码图片' })
  await page.goto('/admin/login')
  await page.getByPlaceholder('请输入管理员邮箱').fill(ADMIN_ACCOUNTS[who].email)
  await page.getByLabel('密码').fill(ADMIN_ACCOUNTS[who].password)
  await expect(image).toHaveAttribute('src', /^data:image\/svg\+xml/)
  const src = (await image.getAttribute('src'))!
  await page.getByPlaceholder('请输入计算结果').fill(solveCaptcha(decodeURIComponent(src.slice(src.indexOf(',') + 1))))
  await page.getByRole('button', { name: '登录', exact: true }).click()
  await expect(page).toHaveURL(/\/admin\/dashboard$/)
}

export async function adminApiToken(request: APIRequestContext, who: AdminAccount): Promise<string> {
  const captcha = await (await request.get(`${SERVICE}/api/captcha/generate`)).json()
  const login = await request.post(`${SERVICE}/api/admin/login`, {
    data: { username: ADMIN_ACCOUNTS[who].email, password: ADMIN_ACCOUNTS[who].password, captchaId: captcha.data.captchaId, captchaAnswer: solveCaptcha(captcha.data.captchaSvg) },
  })
  expect(login.ok()).toBe(true)
  return (await login.json()).data.token
}
