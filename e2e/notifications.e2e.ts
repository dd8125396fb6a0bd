import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { demoSession, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

async function signInAt(page: Page, request: APIRequestContext, path: string): Promise<void> {
  await handOff(page, (await demoSession(request)).token, path)
}

test('a toast shows markup in its message as plain text', async ({ page }) => {
  await page.goto('/reset-password')
  await page.waitForFunction(() => typeof window.NotificationManager?.show === 'function')
  const markup = '<img src=x onerror="window.__hit=1"><b>加粗</b>'
  await page.evaluate((message) => window.NotificationManager.showError(message, '<i>标题</i>'), markup)

  const toast = page.locator('#notification-container [role="alert"]').last()
  await expect(toast).toContainText(markup)
  await expect(toast).toContainText('<i>标题</i>')
  await expect(toast.locator('img, b')).toHaveCount(0)
  expect(await page.evaluate(() => (window as unknown as { __hit?: number }).__hit)).toBeUndefined()

  await toast.getByRole('button', { name: 'Close' }).click()
  await expect(toast).toHaveCount(0)
})

test('an unread total past 99 shows "99+"', async ({ page, request }) => {
  // The bell asks once on mount and again on focus; the fault outlives both.
  const answer = await request.post(`${SERVICE}/__dev/faults`, {
    data: {
      method: 'GET',
      path: '/community/activity',
      status: 200,
      body: { success: true, data: { cursor: '2026-10-20T02:00:00.000Z', counts: { messages: 150 } } },
      times: 6,
    },
  })
  expect(answer.ok()).toBe(true)

  await signInAt(page, request, '/app')
  const community = page.locator('a[href="/community"]').first()
  await expect(community).toContainText('99+')
  await expect(community).toHaveAttribute('aria-label', /^交流，1\d\d 条未读更新$/)
})
