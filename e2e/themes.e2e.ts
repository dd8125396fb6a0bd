import { expect, test, type Page } from '@playwright/test'

const INTRO = 'brevana-theme-intro-20261015'

// A signed-out page that renders inside the frame, so the theme switcher is there. (A direct load of /guide
// gets the static getting-started guide, not the app.)
const FRAMED_PATH = '/reset-password'

/** Seeds browser storage before any page script runs, once per test (not again on reload). */
async function seedStorage(page: Page, values: Record<string, string>): Promise<void> {
  await page.addInitScript((seed) => {
    if (sessionStorage.getItem('__seeded')) return
    sessionStorage.setItem('__seeded', '1')
    for (const [key, value] of Object.entries(seed)) localStorage.setItem(key, value)
  }, values)
}

/** Records the document's theme attributes at the moment the app first puts anything into #app. */
async function watchFirstRender(page: Page): Promise<void> {
  await page.addInitScript(() => {
    const record = () => {
      const root = document.documentElement
      ;(window as unknown as { __firstRender: unknown }).__firstRender = {
        theme: root.getAttribute('data-theme'),
        bsTheme: root.getAttribute('data-bs-theme'),
        palette: root.getAttribute('data-liquid-palette'),
      }
    }
    const observer = new MutationObserver(() => {
      const app = document.getElementById('app')
      if (app && app.childNodes.length > 0) {
        record()
        observer.disconnect()
      }
    })
    observer.observe(document, { childList: true, subtree: true })
  })
}

const firstRender = (page: Page) => page.evaluate(() => (window as unknown as { __firstRender: unknown }).__firstRender)

const rootAttributes = (page: Page) =>
  page.evaluate(() => {
    const root = document.documentElement
    return {
      theme: root.getAttribute('data-theme'),
      bsTheme: root.getAttribute('data-bs-theme'),
      palette: root.getAttribute('data-liquid-palette'),
    }
  })

test('the stored theme is on the document before the app renders anything', async ({ page }) => {
  await seedStorage(page, { [INTRO]: 'done', 'brevana-theme': 'night', 'brevana-liquid-palette': 'rose' })
  await watchFirstRender(page)
  await page.goto(FRAMED_PATH)
  await expect.poll(() => firstRender(page)).toEqual({ theme: 'night', bsTheme: 'dark', palette: 'rose' })
})

test('a first start after the redesign moves an old dark theme to liquid once and keeps what it had', async ({ page }) => {
  await seedStorage(page, { 'brevana-theme': 'dark' })
  await page.goto(FRAMED_PATH)
  await expect.poll(() => rootAttributes(page)).toEqual({ theme: 'liquid', bsTheme: null, palette: 'flow' })
  const stored = await page.evaluate((intro) => ({
    intro: localStorage.getItem(intro),
    before: localStorage.getItem(`brevana-theme-before-intro-20261015`),
  }), INTRO)
  expect(stored).toEqual({ intro: 'done', before: '{"theme":"dark","palette":null}' })
})

test('a theme chosen in the picker applies at once and survives a reload', async ({ page }) => {
  await seedStorage(page, { [INTRO]: 'done' })
  await page.goto(FRAMED_PATH)

  const trigger = page.getByRole('button', { name: '主题与配色' })
  await trigger.click()
  const panel = page.getByRole('dialog', { name: '主题与配色' })
  await expect(panel.getByRole('radio', { name: '琉璃浅色' })).toHaveAttribute('aria-checked', 'true')

  await panel.getByRole('radio', { name: '玫瑰' }).click()
  await panel.getByRole('radio', { name: '玄墨夜' }).click()
  await expect.poll(() => rootAttributes(page)).toEqual({ theme: 'night', bsTheme: 'dark', palette: 'rose' })
  await expect(panel.getByRole('radiogroup')).toHaveCount(1)

  await page.keyboard.press('Escape')
  await expect(panel).toBeHidden()
  await expect(trigger).toBeFocused()

  await page.reload()
  await expect.poll(() => rootAttributes(page)).toEqual({ theme: 'night', bsTheme: 'dark', palette: 'rose' })
  await page.getByRole('button', { name: '主题与配色' }).click()
  await page.getByRole('dialog', { name: '主题与配色' }).getByRole('radio', { name: '琉璃夜色' }).click()
  await expect(page.getByRole('dialog', { name: '主题与配色' }).getByRole('radio', { name: '玫瑰' })).toHaveAttribute('aria-checked', 'true')
})

test('the themes paint their own colours through the tokens', async ({ page }) => {
  await seedStorage(page, { [INTRO]: 'done', 'brevana-theme': 'night' })
  await page.goto(FRAMED_PATH)
  await expect.poll(() => rootAttributes(page)).toMatchObject({ theme: 'night' })
  const colours = await page.evaluate(() => {
    const style = getComputedStyle(document.documentElement)
    return { paper: style.getPropertyValue('--bv-app-paper').trim(), bodyBg: getComputedStyle(document.body).getPropertyValue('--bs-body-bg').trim() }
  })
  expect(colours.paper).toBe('#191c24')
  expect(colours.bodyBg).toBe('#191c24')
})
