import { expect, type Page } from '@playwright/test'

/** Signs in through the mobile hand-off and waits until the token has left the address. */
export async function handOff(page: Page, token: string, path: string): Promise<void> {
  await page.goto(`${path}${path.includes('?') ? '&' : '?'}token=${encodeURIComponent(token)}&source=ios`)
  await expect(page).toHaveURL(path)
}
