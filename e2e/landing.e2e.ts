import { expect, test, type APIRequestContext } from '@playwright/test'
import { SERVICE } from './support/devService'
import { serveAppEntryAt } from './support/appEntryAt'

async function ctaEvents(request: APIRequestContext): Promise<unknown[]> {
  const body = await (await request.get(`${SERVICE}/__dev/events`)).json()
  return (body.data.productEvents as { eventName: string; properties: unknown }[])
    .filter((e) => e.eventName === 'landing_cta_click').map((e) => e.properties)
}

test.describe('landing page with reduced motion', () => {
  test.beforeEach(async ({ page }) => {
    await page.emulateMedia({ reducedMotion: 'reduce' })
    await page.goto('/')
  })

  test('shows every demo in its final state at once', async ({ page }) => {
    await expect(page.getByTestId('day-block')).toHaveCount(4)
    await expect(page.getByTestId('day-block').first()).toContainText('跑步')
    await expect(page.getByTestId('week-comment')).toContainText('这周工作时间比上周少了 9 小时')
    await expect(page.getByTestId('ai-letter')).toContainText('明年，也许可以给思考多留一点时间')
    await expect(page.getByTestId('landing')).toHaveAttribute('lang', 'zh-CN')
  })

  test('the register button opens the register mode and records the click', async ({ page, request }) => {
    const before = (await ctaEvents(request)).length
    await page.getByTestId('hero-register').click()
    await expect(page).toHaveURL(/\/login\?mode=register$/)
    await expect(page.getByRole('button', { name: '发送验证邮件' })).toBeVisible()
    await expect.poll(async () => (await ctaEvents(request)).slice(before)).toContainEqual({ mode: 'register', source: 'landing' })
  })

  test('the final form passes the trimmed address', async ({ page }) => {
    await page.getByPlaceholder('你的邮箱').fill('  visitor@velquora.test ')
    await page.getByTestId('final-register').click()
    await expect(page).toHaveURL(/\/login\?mode=register&email=visitor(@|%40)velquora\.test$/)
    await expect(page.getByPlaceholder('请输入邮箱地址')).toHaveValue('visitor@velquora.test')
  })

  test('a typed sentence becomes a block', async ({ page }) => {
    await page.locator('#landing-sentence').fill('晚上10点到12点 写日记')
    await page.getByRole('button', { name: '记下' }).click()
    await expect(page.getByTestId('day-block').filter({ hasText: '写日记' })).toContainText('22:00–24:00')
  })

  test('English switches the demos and the footer', async ({ page }) => {
    await page.getByRole('button', { name: '切换到 English' }).click()
    await expect(page.getByTestId('landing')).toHaveAttribute('lang', 'en')
    await expect(page.getByTestId('day-block').first()).toContainText('run')
    await expect(page.getByTestId('week-comment').locator('em').first()).toHaveText('9 hours')
    await expect(page.getByTestId('ai-letter').locator('mark').first()).toHaveText('1,720 hours')
    await expect(page.getByTestId('marketing-footer')).toContainText('Help & support')
    await expect(page.getByTestId('marketing-footer').locator('.is-current')).toHaveText('English')
  })
})

test('signed out on /guide with English chosen, the plain footer stays Chinese', async ({ page }) => {
  await page.addInitScript(() => localStorage.setItem('bv-lang', 'en'))
  await page.route('**/guide.html', (route) => route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>guide</title>' }))
  await serveAppEntryAt(page, '/guide')
  await page.goto('/guide')
  await expect(page.getByTestId('marketing-footer')).toContainText('产品功能')
  await expect(page.getByTestId('marketing-footer')).toContainText('帮助与支持')
})
