import { expect, test } from '@playwright/test'

// A stand-in for the site's guide page: it records each init and can post what the real one posts.
const FIXTURE = `<!doctype html><html><body><script>
  window.inits = [];
  window.addEventListener('message', (e) => {
    if (e.origin !== location.origin || !e.data || e.data.type !== 'velquora-guide:init') return;
    window.inits.push(e.data.section);
    parent.postMessage({ type: 'velquora-guide:progress', section: e.data.section }, location.origin);
  });
  window.ask = (target) => parent.postMessage({ type: 'velquora-guide:navigate', target }, location.origin);
</script></body></html>`

test.beforeEach(async ({ page }) => {
  await page.route('**/guide.html', (route) => route.fulfill({ contentType: 'text/html', body: FIXTURE }))
})

test('/guide?section=todo opens the guide at "next" and follows only the guide\'s own paths', async ({ page }) => {
  await page.goto('/guide?section=todo')
  const frame = page.frameLocator('iframe[title="溪笺新手指南：记录、专注与复盘"]')
  await expect(frame.locator('body')).toBeAttached()
  const guide = page.frames().find((f) => f.url().endsWith('/guide.html'))!
  await expect.poll(() => guide.evaluate(() => (window as unknown as { inits: string[] }).inits)).toEqual(['next'])
  await expect.poll(() => page.evaluate(() => localStorage.getItem('brevana-product-guide-v1-guest'))).toBe('next')

  await guide.evaluate(() => (window as unknown as { ask: (t: string) => void }).ask('/admin/dashboard'))
  // Give the page the chance to (wrongly) act on it before checking it did not.
  await page.evaluate(() => new Promise((r) => setTimeout(r, 200)))
  await expect(page).toHaveURL(/\/guide\?section=todo$/)

  await guide.evaluate(() => (window as unknown as { ask: (t: string) => void }).ask('/todo'))
  await expect(page).not.toHaveURL(/\/guide/)
})
