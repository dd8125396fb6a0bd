import type { BrowserContext, Page } from '@playwright/test'

/** A page of its own that keeps every todo change notice the app's windows broadcast. */
export async function todoNoticeListener(context: BrowserContext): Promise<{ heard: () => Promise<string[]> }> {
  const page: Page = await context.newPage()
  await page.goto('/help')
  await page.evaluate(() => {
    const w = window as unknown as { heard: string[] }
    w.heard = []
    new BroadcastChannel('brevana-todos-changed').onmessage = (e) => w.heard.push(String(e.data))
  })
  return { heard: () => page.evaluate(() => (window as unknown as { heard: string[] }).heard) }
}
