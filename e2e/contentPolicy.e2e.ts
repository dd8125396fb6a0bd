import { expect, test, type Page } from '@playwright/test'
import { demoSession } from './support/devService'
import { handOff } from './support/handOff'

/** Records every policy violation of the page from its first script on. */
async function recordViolations(page: Page): Promise<() => Promise<string[]>> {
  await page.addInitScript(() => {
    const seen: string[] = []
    ;(window as unknown as { __violations: string[] }).__violations = seen
    document.addEventListener('securitypolicyviolation', (e) => seen.push(`${e.effectiveDirective} ${e.blockedURI}`))
  })
  return () => page.evaluate(() => (window as unknown as { __violations: string[] }).__violations)
}

test('the entry page carries its policy and the app runs within it', async ({ page, request }) => {
  const violations = await recordViolations(page)
  await page.goto('/login')
  await page.getByRole('tab', { name: '密码登录' }).click()
  // The captcha is a data address, the styles and icon font the app's own.
  await expect(page.getByRole('img', { name: '验证码图片' })).toHaveAttribute('src', /^data:image\/svg\+xml/)
  const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content')
  expect(policy).toContain("script-src 'self'")
  expect(policy).toContain("object-src 'none'")
  expect(policy).toContain("base-uri 'none'")

  // Signed in, in the frame. (The home page is left to its own tests: the faults they inject on
  // the records calls are shared by every test of the run.)
  await handOff(page, (await demoSession(request)).token, '/todo')
  await expect(page.getByRole('button', { name: '账户' })).toBeVisible()
  await page.goto('/settings', { waitUntil: 'networkidle' })
  expect(await violations()).toEqual([])
})

test('a script the page did not load from its own origin does not run', async ({ page }) => {
  await page.goto('/login')
  const ran = await page.evaluate(async () => {
    const script = document.createElement('script')
    script.textContent = 'window.__injected = true'
    document.head.append(script)
    await new Promise((resolve) => setTimeout(resolve, 0))
    return (window as unknown as { __injected?: boolean }).__injected === true
  })
  expect(ran).toBe(false)
})
