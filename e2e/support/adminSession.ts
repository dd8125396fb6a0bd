// A bare console token for set-up calls, signed in through the service's API.
import { expect, type APIRequestContext } from '@playwright/test'
import { ADMIN_ACCOUNTS, type AdminAccount } from './adminConsole'
import { SERVICE, solveCaptcha } from './devService'

export async function adminApiToken(request: APIRequestContext, who: AdminAccount): Promise<string> {
  const captcha = await (await request.get(`${SERVICE}/api/captcha/generate`)).json()
  const login = await request.post(`${SERVICE}/api/admin/login`, {
    data: { username: ADMIN_ACCOUNTS[who].email, password: ADMIN_ACCOUNTS[who].password, captchaId: captcha.data.captchaId, captchaAnswer: solveCaptcha(captcha.data.captchaSvg) },
  })
  expect(login.ok()).toBe(true)
  return (await login.json()).data.token
}
