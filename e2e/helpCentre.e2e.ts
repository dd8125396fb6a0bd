import { expect, test, type Page } from '@playwright/test'
import { freshAccountSession, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

function beginnerRequests(page: Page): string[] {
  const seen: string[] = []
  page.on('request', (req) => {
    const path = new URL(req.url()).pathname
    if (/^\/api\/(records\/statistics|todos|daily-reviews\/range)/.test(path)) seen.push(path)
  })
  return seen
}

test('a release anchor opens its list and scrolls to the entry, also inside the collapsed history', async ({ page }) => {
  await page.goto('/help?section=updates&anchor=desktop-version-2-0-0')
  await expect(page.getByRole('button', { name: '桌面端', pressed: true })).toBeVisible()
  await expect(page.locator('#desktop-version-2-0-0')).toBeInViewport()

  await page.goto('/help?section=updates&anchor=desktop-version-2-0-0&platform=web')
  await expect(page.getByRole('button', { name: '网页版', pressed: true })).toBeVisible()
  await expect(page.locator('#web-version-3-0-3')).toBeVisible()
  await expect(page.locator('#desktop-version-2-0-0')).toHaveCount(0)

  await page.goto('/help?section=version-updates&anchor=web-version-2-8-0')
  await expect(page.locator('details.help-releases__older')).toHaveAttribute('open', '')
  await expect(page.locator('#web-version-2-8-0')).toBeInViewport()

  await page.getByRole('button', { name: 'iOS', exact: true }).click()
  await expect(page).toHaveURL(/platform=ios/)
  expect(page.url()).not.toContain('anchor=')
})

test('"/" jumps to the search, types itself inside it, and a result opens its article', async ({ page }) => {
  await page.goto('/help')
  const field = page.getByRole('searchbox', { name: '搜索帮助' })
  await expect(field).toBeVisible()
  await page.keyboard.press('/')
  await expect(field).toBeFocused()
  await expect(field).toHaveValue('')
  await field.press('/')
  await expect(field).toHaveValue('/')

  await field.fill('导出')
  await expect(page.locator('.help-results mark').first()).toHaveText('导出')
  await field.fill('标签')
  await page.locator('.help-results__article', { hasText: '用标签整理时间' }).click()
  await expect(page).toHaveURL('/help?section=tags')
  await expect(field).toHaveValue('')
  await expect(page.getByRole('heading', { name: '用标签整理时间' })).toBeVisible()
  await expect(page.locator('.help-article__steps code').first()).toHaveText('选择标签')
})

test('a visitor sends no beginner request, sees five open steps and no session dialog', async ({ page }) => {
  const seen = beginnerRequests(page)
  await page.goto('/help')
  await expect(page.getByText('根据你的真实使用自动打勾 · 完成 0 / 5')).toBeVisible()
  await expect(page.locator('.help-beginner li.is-done')).toHaveCount(0)
  await expect(page.getByRole('heading', { name: '记下第一段时间', level: 2 })).toBeVisible()
  expect(seen).toEqual([])
  await expect(page.getByText('登录已过期')).toHaveCount(0)
})

test('an account with a tagged record ticks the first two steps', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'help')
  const made = await request.post(`${SERVICE}/api/records`, {
    headers: { Authorization: `Bearer ${token}` },
    data: {
      startTime: '2025-03-05T09:00:00+08:00', endTime: '2025-03-05T10:00:00+08:00', content: '读书',
      tags: ['学习'], hierarchicalTags: [{ primary: '学习', full: '学习' }],
    },
  })
  expect(made.ok()).toBe(true)
  await handOff(page, token, '/help')
  await page.reload()
  await expect(page.getByText('根据你的真实使用自动打勾 · 完成 2 / 5')).toBeVisible()
  await expect(page.locator('.help-beginner li.is-done')).toHaveCount(2)
})

test('legal sections show the stub and older sections keep their article', async ({ page }) => {
  await page.goto('/help?section=privacy-policy')
  await expect(page.getByRole('heading', { name: '隐私政策' })).toBeVisible()
  await expect(page.getByRole('searchbox')).toHaveCount(0)

  await page.goto('/help?section=ios-guide')
  await expect(page.getByRole('heading', { name: '在手机上使用' })).toBeVisible()
  await expect(page.locator('#mini-program')).toBeVisible()
})
