import { expect, type Page } from '@playwright/test'

/**
 * Signs in through the mobile hand-off and waits until the session is stored. The token leaves
 * the address before the profile answers, so a clean address alone does not tell that yet: the
 * stored user does, written once the profile has answered.
 */
export async function handOff(page: Page, token: string, path: string): Promise<void> {
  await page.goto(`${path}${path.includes('?') ? '&' : '?'}token=${encodeURIComponent(token)}&source=ios`)
  await expect(page).toHaveURL(path)
  await expect.poll(() => page.evaluate(() => localStorage.getItem('user_info') !== null)).toBe(true)
}
