import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { freshAccountSession, freshEmail, mailedCode, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

const toast = (page: Page, text: string) => page.locator('#notification-container').getByText(text)

async function emailOf(request: APIRequestContext, token: string): Promise<string> {
  const me = await (await request.get(`${SERVICE}/api/auth/me`, { headers: { authorization: `Bearer ${token}` } })).json()
  return me.data.user.email
}

/** Signs a new account in through the fake WeChat page, as a WeChat-made account; answers its placeholder address. */
async function wechatMadeAccount(page: Page): Promise<string> {
  await page.goto('/login')
  await page.getByRole('button', { name: '微信扫码登录' }).click()
  await page.locator('[data-outcome="new_user"]').click()
  await expect(page).toHaveURL(/\/app/)
  await page.goto('/settings')
  const email = await page.evaluate(() => JSON.parse(localStorage.getItem('user_info')!).email as string)
  expect(email).toMatch(/@wechat\.user$/)
  return email
}

const profilePut = (page: Page) => page.waitForRequest((r) => r.method() === 'PUT' && r.url().endsWith('/api/auth/profile'))

async function openSettings(page: Page, request: APIRequestContext, label: string, path = '/settings') {
  const { token } = await freshAccountSession(request, label)
  await handOff(page, token, path)
  return token
}

test.describe('settings page', () => {
  test.describe('deep links', () => {
    for (const [query, block] of [['section=wechat', '#stg-wechat'], ['tab=security', '#stg-security']] as const) {
      test(`${query} brings ${block} into view`, async ({ page, request }) => {
        await openSettings(page, request, 'stg-link', `/settings?${query}`)
        await expect(page.locator(block)).toBeInViewport()
      })
    }
  })

  test('the side navigation scrolls to a group and marks the group in view', async ({ page, request }) => {
    await openSettings(page, request, 'stg-nav')
    const nav = page.getByRole('navigation', { name: '设置分组' })
    await expect(nav.getByRole('link', { name: '账户' })).toHaveAttribute('aria-current', 'true')
    await nav.getByRole('link', { name: '连接' }).click()
    await expect(page.locator('#stg-g-connect')).toBeInViewport()
    await expect(nav.getByRole('link', { name: '连接' })).toHaveAttribute('aria-current', 'true')
    await expect(nav.getByRole('link', { name: '账户' })).not.toHaveAttribute('aria-current', 'true')
  })

  test('a crafted section throws nothing and leaves the page at its top', async ({ page, request }) => {
    const errors: string[] = []
    page.on('pageerror', (e) => errors.push(e.message))
    await openSettings(page, request, 'stg-link')
    await page.goto('/settings?section=a%22%5Db')
    await expect(page.locator('#stg-g-account')).toBeInViewport()
    expect(errors).toEqual([])
  })

  test('Tokyo saves only the time zone and asks to reload', async ({ page, request }) => {
    await openSettings(page, request, 'stg-zone')
    const put = page.waitForRequest((r) => r.method() === 'PUT' && r.url().endsWith('/api/auth/profile'))
    const asked = page.waitForEvent('dialog')
    await page.getByTestId('timezone-select').selectOption('Asia/Tokyo')
    expect((await put).postDataJSON()).toEqual({ settings: { timezone: 'Asia/Tokyo' } })
    await expect(page.getByTestId('zone-example')).toContainText('18:00')
    await expect(page.getByTestId('zone-example')).toContainText('比北京时间早 1 小时')
    const dialog = await asked
    expect(dialog.message()).toContain('是否立即刷新？')
    await dialog.dismiss()
  })

  test('a crafted binding error shows its text and leaves the address', async ({ page, request }) => {
    await openSettings(page, request, 'stg-bind', '/settings?bind_error=already_bound')
    await expect(toast(page, '该微信号已绑定其他账号')).toBeVisible()
    await expect(page).toHaveURL(/\/settings$/)
  })

  test('a crafted bind_success is not reported as a binding', async ({ page, request }) => {
    await openSettings(page, request, 'stg-bind', '/settings?bind_success=1')
    await expect(toast(page, '绑定失败')).toBeVisible()
    await expect(page.getByTestId('wechat-login-row')).toContainText('未绑定微信账号')
  })

  test('binding WeChat sign-in through the fake page reports it once the binding is real', async ({ page, request }) => {
    await openSettings(page, request, 'stg-bind-ok')
    await page.getByTestId('wechat-login-row').getByRole('button', { name: '绑定' }).click()
    await page.locator('[data-outcome="bind_ok"]').click()
    // The return is a full load of the app, then the binding is read again.
    await expect(toast(page, '微信绑定成功！')).toBeVisible({ timeout: 15_000 })
    await expect(page.getByTestId('wechat-login-row')).toContainText('已绑定微信')
  })

  test('the service-account code binds after a scan, then polling stops', async ({ page, request }) => {
    await page.clock.install()
    const token = await openSettings(page, request, 'stg-mp')
    // Paused, the countdown moves only as the test runs the clock, however loaded the machine is.
    await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000))
    await page.getByRole('button', { name: '生成绑定二维码' }).click()
    await expect(page.getByTestId('qrcode-countdown')).toHaveText('二维码有效期：10分0秒')
    await page.clock.runFor(3000)
    await expect(page.getByTestId('qrcode-countdown')).toHaveText('二维码有效期：9分57秒')
    const scan = await request.post(`${SERVICE}/__dev/wechat/service-account-scan`, { data: { email: await emailOf(request, token) } })
    expect(scan.ok()).toBe(true)
    await page.clock.runFor(2000)
    await expect(page.getByText('✅ 微信服务号绑定成功！').first()).toBeVisible()
    let polls = 0
    page.on('request', (r) => { if (r.url().includes('/wechat/binding-status')) polls++ })
    await page.clock.runFor(10_000)
    expect(polls).toBe(0)
    await expect(page.getByText('已成功绑定微信服务号')).toBeVisible()
  })

  test('the API token is shown once and leaves no trace after its dialog closes', async ({ page, request }) => {
    await openSettings(page, request, 'stg-token')
    await page.getByRole('button', { name: '生成 API Token' }).click()
    const text = (await page.getByTestId('token-text').textContent())!.trim()
    expect(text).toMatch(/^bvt_/)
    await page.getByRole('button', { name: '我已保存，关闭' }).click()
    await expect(page.getByTestId('token-text')).toHaveCount(0)
    const traces = await page.evaluate(async (secret) => {
      const stores = [JSON.stringify({ ...localStorage }), JSON.stringify({ ...sessionStorage }), document.documentElement.outerHTML, location.href]
      return stores.filter((s) => s.includes(secret)).length
    }, text)
    expect(traces).toBe(0)
    await page.reload()
    const facts = page.getByTestId('token-facts')
    await expect(facts).toContainText('API Token')
    await expect(facts).toContainText('从未使用')
    expect(await page.content()).not.toContain(text)
  })

  test('revoking the token and unbinding the service account each ask first, then offer a new one', async ({ page, request }) => {
    const { token } = await freshAccountSession(request, 'stg-revoke')
    const auth = { authorization: `Bearer ${token}` }
    expect((await request.post(`${SERVICE}/api/tokens`, { headers: auth, data: { name: 'API Token' } })).ok()).toBe(true)
    expect((await request.post(`${SERVICE}/api/wechat/generate-bind-qrcode`, { headers: auth })).ok()).toBe(true)
    expect((await request.post(`${SERVICE}/__dev/wechat/service-account-scan`, { data: { email: await emailOf(request, token) } })).ok()).toBe(true)
    await handOff(page, token, '/settings?section=api')
    const questions: string[] = []
    page.on('dialog', (d) => { questions.push(d.message()); void d.accept() })
    await page.getByRole('button', { name: '撤销 Token' }).click()
    await expect(toast(page, 'API Token 已撤销')).toBeVisible()
    await expect(page.getByRole('button', { name: '生成 API Token' })).toBeVisible()
    await page.locator('#stg-wechat').getByRole('button', { name: '解除绑定' }).click()
    await expect(toast(page, '已解除微信绑定')).toBeVisible()
    await expect(page.getByRole('button', { name: '生成绑定二维码' })).toBeVisible()
    expect(questions).toEqual([
      '确认撤销 API Token？撤销后所有使用该 Token 的第三方工具将立即失效。',
      '确定要解除微信服务号绑定吗？\n\n解除后将无法通过微信发送消息记录时间。',
    ])
    const state = await (await request.get(`${SERVICE}/api/tokens`, { headers: auth })).json()
    expect(state.data.hasToken).toBe(false)
  })

  test('a WeChat-made account deletes itself with its placeholder typed in capitals', async ({ page }) => {
    const email = await wechatMadeAccount(page)
    await expect(page.getByRole('button', { name: '绑定邮箱' })).toBeVisible()
    await page.getByRole('button', { name: '注销', exact: true }).click()
    await page.getByLabel('我已知晓并同意删除所有数据').check()
    await page.getByRole('button', { name: '继续' }).click()
    await page.getByLabel('确认邮箱').fill(email.toUpperCase())
    await page.getByRole('button', { name: '确认注销', exact: true }).click()
    await expect(toast(page, '账户已成功注销')).toBeVisible()
    await expect(page).toHaveURL(/\/login/)
    const saved = await page.evaluate(() => localStorage.getItem('saved_accounts') ?? '[]')
    expect(saved).not.toContain(email)
  })

  test('the language picker switches the page at once and keeps the choice; Japanese leaves the look block in Chinese', async ({ page, request }) => {
    await openSettings(page, request, 'stg-lang')
    const groups = page.locator('.stg-nav')
    await page.getByRole('button', { name: 'English' }).click()
    await expect(page.locator('html')).toHaveAttribute('lang', 'en')
    await expect(page.getByRole('heading', { level: 1 })).toHaveText('Settings')
    await expect(groups.getByText('Look and feel')).toBeVisible()
    await expect(page.locator('#stg-personalization')).toContainText('Reduce transparency')
    await page.reload()
    await expect(page.getByRole('heading', { level: 1 })).toHaveText('Settings')
    await page.getByRole('button', { name: '日本語' }).click()
    await expect(page.locator('html')).toHaveAttribute('lang', 'ja')
    await expect(groups.getByText('アカウント')).toBeVisible()
    await expect(page.locator('#stg-security')).toContainText('アカウント削除')
    await expect(page.locator('#stg-personalization')).toContainText('降低透明度')
    expect(await page.evaluate(() => localStorage.getItem('bv-lang'))).toBe('ja')
  })

  test('a WeChat-made account binds a real address with the code mailed to it', async ({ page, request }) => {
    await wechatMadeAccount(page)
    const address = freshEmail('stg-bind-mail')
    await page.getByRole('button', { name: '绑定邮箱' }).click()
    const dialog = page.getByRole('dialog', { name: '绑定真实邮箱' })
    await dialog.getByLabel('邮箱地址').fill(address)
    await dialog.getByRole('button', { name: '发送验证码' }).click()
    await expect(toast(page, '验证码已发送到您的邮箱')).toBeVisible()
    await expect(dialog.getByRole('button', { name: /秒后重试$/ })).toBeDisabled()
    await dialog.getByLabel('验证码').fill(await mailedCode(request, address))
    await dialog.getByRole('button', { name: '确认绑定' }).click()
    await expect(dialog.getByRole('status')).toHaveText('邮箱绑定成功！')
    await expect(dialog).toBeHidden()
    const block = page.locator('#stg-email')
    await expect(block.getByRole('textbox', { name: '邮箱地址' })).toHaveValue(address)
    await expect(block).toContainText('邮箱地址不可修改')
    await expect(block.getByRole('button', { name: '绑定邮箱' })).toHaveCount(0)
  })

  test('AI preferences save only their own key, normalised, and the preview uses the tab\'s choices', async ({ page, request }) => {
    const token = await openSettings(page, request, 'stg-ai', '/settings?section=ai')
    const block = page.getByTestId('summary-prefs')
    await block.getByRole('button', { name: '温暖陪伴' }).click()
    await block.getByRole('textbox').fill('少写流水账'.repeat(80))
    await expect(block.getByText('300 / 300')).toBeVisible()
    await expect(block.getByRole('tab', { name: '日记总结' }).getByTitle('已自定义')).toBeVisible()
    const previewed = page.waitForRequest((r) => r.url().endsWith('/api/ai/summary-prefs/preview'))
    await block.getByRole('button', { name: '预览效果' }).click()
    expect((await previewed).postDataJSON()).toMatchObject({ kind: 'daily', prefs: { tone: 'warm', length: 'default' } })
    await expect(block.getByText('用当前偏好生成的样例')).toBeVisible()
    const put = profilePut(page)
    await block.getByRole('button', { name: '保存偏好' }).click()
    const sent = (await put).postDataJSON()
    expect(Object.keys(sent.settings)).toEqual(['aiSummaryPrefs'])
    expect(sent.settings.aiSummaryPrefs.daily).toEqual({ tone: 'warm', length: 'default', person: 'default', custom: '少写流水账'.repeat(60) })
    expect(sent.settings.aiSummaryPrefs.weekly).toEqual({ tone: 'default', length: 'default', person: 'default', custom: '' })
    await expect(toast(page, 'AI 总结偏好已保存')).toBeVisible()
    const me = await (await request.get(`${SERVICE}/api/auth/me`, { headers: { authorization: `Bearer ${token}` } })).json()
    expect(me.data.user.settings.aiSummaryPrefs.daily.tone).toBe('warm')
  })

  test.describe('location capture', () => {
    test.use({ permissions: ['geolocation'], geolocation: { latitude: 30.2741, longitude: 120.1551 } })

    test('switching on locates once and saves only the consent; switching off saves only that', async ({ page, request }) => {
      await openSettings(page, request, 'stg-loc', '/settings?section=security')
      const block = page.locator('#stg-security')
      const on = profilePut(page)
      await block.getByRole('button', { name: '开启定位' }).click()
      const consent = (await on).postDataJSON()
      expect(consent).toEqual({ settings: { locationCapture: { enabled: true, consentedAt: expect.any(String) } } })
      expect(Number.isFinite(Date.parse(consent.settings.locationCapture.consentedAt))).toBe(true)
      await expect(toast(page, '位置记录已开启，今后保存时会自动记录位置')).toBeVisible()
      const off = profilePut(page)
      await block.getByRole('button', { name: '关闭定位' }).click()
      expect((await off).postDataJSON()).toEqual({ settings: { locationCapture: { enabled: false } } })
      await expect(toast(page, '位置记录已关闭，不会再采集新的位置')).toBeVisible()
      await expect(block.getByRole('button', { name: '开启定位' })).toBeVisible()
    })
  })

  test.describe('location refused', () => {
    test.use({ permissions: [] })

    test('a refused position is said in the block and nothing is saved', async ({ page, request, context }) => {
      await context.clearPermissions()
      await openSettings(page, request, 'stg-loc-no', '/settings?section=security')
      let puts = 0
      page.on('request', (r) => { if (r.method() === 'PUT' && r.url().endsWith('/api/auth/profile')) puts++ })
      const block = page.locator('#stg-security')
      await block.getByRole('button', { name: '开启定位' }).click()
      await expect(block.getByRole('alert')).toHaveText('定位权限未开启，请在浏览器地址栏中允许位置权限')
      expect(puts).toBe(0)
      await expect(block.getByRole('button', { name: '开启定位' })).toBeEnabled()
    })
  })

  test('the profile saves the nickname, takes a default avatar and an uploaded one, and refuses a 5.2 MB file', async ({ page, request }) => {
    const token = await openSettings(page, request, 'stg-profile')
    const block = page.locator('#stg-profile')
    await block.getByRole('textbox', { name: '昵称' }).fill('阿青')
    await block.getByRole('button', { name: '保存' }).click()
    await expect(toast(page, '昵称保存成功')).toBeVisible()
    await expect(block.locator('strong')).toHaveText('阿青')
    await block.getByRole('button', { name: '默认头像' }).click()
    await block.getByRole('button', { name: '选择默认头像 /avatars/default/3.png' }).click()
    await expect(toast(page, '头像设置成功')).toBeVisible()
    const files = block.getByTestId('avatar-file')
    await files.setInputFiles({ name: 'big.png', mimeType: 'image/png', buffer: Buffer.alloc(Math.round(5.2 * 1024 * 1024)) })
    await expect(toast(page, '图片文件过大（5.2MB），请选择小于5MB的图片')).toBeVisible()
    const png = Buffer.from('89504e470d0a1a0a0000000d4948445200000001000000010806000000', 'hex')
    await files.setInputFiles({ name: 'me.png', mimeType: 'image/png', buffer: png })
    await expect(toast(page, '头像上传成功')).toBeVisible()
    await expect(block.getByRole('img', { name: '头像' })).toHaveAttribute('src', /^http:\/\/127\.0\.0\.1:3000\/uploads\//)
    const me = await (await request.get(`${SERVICE}/api/auth/me`, { headers: { authorization: `Bearer ${token}` } })).json()
    expect(me.data.user).toMatchObject({ nickname: '阿青', avatar: expect.stringMatching(/^\/uploads\//) })
  })
})
