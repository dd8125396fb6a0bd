// Signing into the admin console through its page, with the service's seeded console accounts.
import { expect, type Page } from '@playwright/test'
import { solveCaptcha } from './devService'

export const ADMIN_ACCOUNTS = {
  admin: { email: 'admin@velquora.test', password: 'velquora-admin' },
  readonly: { email: 'readonly@velquora.test', password: 'velquora-readonly' },
  super: { email: 'super@velquora.test', password: 'velquora-super' },
  owner: { email: 'owner@velquora.test', password: 'velquora-owner' },
} as const
export type AdminAccount = keyof typeof ADMIN_ACCOUNTS

export const captchaImage = (page: Page) => page.getByRole('img', { name: '验证码图片' })
export const toast = (page: Page, text: string) => page.locator('#notification-container').getByText(text)
export const sidebar = (page: Page) => page.getByRole('navigation', { name: '后台导航' })

async function captchaAnswer(page: Page): Promise<string> {
  await expect(captchaImage(page)).toHaveAttribute('src', /^data:image\/svg\+xml/)
  const src = (await captchaImage(page).getAttribute('src'))!
  return solveCaptcha(decodeURIComponent(src.slice(src.indexOf(',') + 1)))
}

export async function fillAdminSignIn(page: Page, email: string, password: string): Promise<void> {
  await page.goto('/admin/login')
  await page.getByPlaceholder('请输入管理员邮箱').fill(email)
  await page.getByLabel('密码').fill(password)
  await page.getByPlaceholder('请输入计算结果').fill(await captchaAnswer(page))
}

export async function signInAdmin(page: Page, who: AdminAccount): Promise<void> {
  await fillAdminSignIn(page, ADMIN_ACCOUNTS[who].email, ADMIN_ACCOUNTS[who].password)
  await page.getByRole('button', { name: '登录', exact: true }).click()
  await expect(page).toHaveURL(/\/admin\/dashboard$/)
  await expect(sidebar(page)).toBeVisible()
}
