import type { Page } from '@playwright/test'

/**
 * A direct load of `/guide` gets the static getting-started guide (a path is tried with ".html" before the
 * entry page); the app reaches its own `/guide` page by navigation. This serves the entry page at that
 * address, so a test can open the app's route directly.
 */
export async function serveAppEntryAt(page: Page, pathname: string): Promise<void> {
  await page.route((url) => url.pathname === pathname, async (route) => {
    if (route.request().resourceType() !== 'document') return route.fallback()
    const entry = new URL('/', route.request().url()).href
    await route.fulfill({ response: await route.fetch({ url: entry }) })
  })
}
