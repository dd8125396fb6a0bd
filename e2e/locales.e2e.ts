import { expect, test, type Page } from '@playwright/test'
import { LOCALES } from '../web/core/i18n/locales'
import { NAMESPACES } from '../web/core/i18n/namespaceSources'
import { demoSession } from './support/devService'

// A text shown as its key path (the lookup found it nowhere) or with a placeholder left unfilled.
const KEY_PATH = new RegExp(`(?<![\\w./@-])(?:${NAMESPACES.join('|')})\\.[A-Za-z][\\w-]*(?:\\.[\\w-]+)*(?!\\.?[\\w/-])`, 'g')
const PLACEHOLDER = /\{[A-Za-z_]\w*\}/g

const SIGNED_IN_PAGES = ['/app', '/todo', '/diary', '/analytics', '/settings', '/help']
const SIGNED_OUT_PAGES = ['/login', '/']

async function shownTexts(page: Page): Promise<string> {
  return page.evaluate(() => {
    const labels = [...document.querySelectorAll('[placeholder], [aria-label], [title]')]
      .filter((el) => (el as HTMLElement).offsetParent !== null)
      .flatMap((el) => ['placeholder', 'aria-label', 'title'].map((name) => el.getAttribute(name) ?? ''))
    return [document.body.innerText, ...labels].join('\n')
  })
}

async function expectNoRawTexts(page: Page, path: string): Promise<void> {
  await page.goto(path)
  await page.waitForLoadState('networkidle')
  const text = await shownTexts(page)
  expect([...text.matchAll(KEY_PATH)].map(([key]) => key), `key paths shown on ${path}`).toEqual([])
  expect([...text.matchAll(PLACEHOLDER)].map(([name]) => name), `unfilled placeholders on ${path}`).toEqual([])
}

/** How many of the frame's links, buttons and labels are shown, and those whose content is wider or taller than their box. */
async function frameControls(page: Page): Promise<{ shown: number; overflowing: string[] }> {
  return page.evaluate(() => {
    const selector = [
      '.bv-sidebar a', '.bv-sidebar button', '.bv-sidebar__label', '.bv-sidebar__nav', '.bv-sidebar__caption',
      '.bv-mobile-nav', '.bv-mobile-nav a', '.bv-mobile-nav summary', '.bv-mobile-nav button',
    ].join(', ')
    const shown = [...document.querySelectorAll<HTMLElement>(selector)].filter((el) => el.offsetParent !== null)
    const overflowing = shown
      .filter((el) => el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > el.clientHeight + 1)
      .map((el) => `${el.className}: "${el.innerText.trim()}" ${el.scrollWidth}×${el.scrollHeight} in ${el.clientWidth}×${el.clientHeight}`)
    return { shown: shown.length, overflowing }
  })
}

for (const { code, name } of LOCALES.filter(({ code }) => code !== 'zh')) {
  test(`${code}: the settings picker switches the interface, and no page shows a raw text or an overflowing frame`, async ({ page, request }) => {
    test.setTimeout(240_000)
    await page.setViewportSize({ width: 1280, height: 800 })
    const session = await demoSession(request)
    await page.goto(`/settings?tab=look&token=${encodeURIComponent(session.token)}&source=ios`)
    await page.locator('.stg-choice', { hasText: name }).click()
    await expect(page.locator('html')).toHaveAttribute('lang', code)
    expect(await page.evaluate(() => localStorage.getItem('bv-lang'))).toBe(code)
    await page.waitForLoadState('networkidle')
    await page.screenshot({ path: test.info().outputPath(`${code}-settings.png`), fullPage: false })

    for (const path of SIGNED_IN_PAGES) await expectNoRawTexts(page, path)

    await page.goto('/app')
    await page.waitForLoadState('networkidle')
    await page.locator('.bv-sidebar__toggle').click()
    await expect(page.locator('[data-app-shell]')).not.toHaveClass(/is-collapsed/)
    await page.screenshot({ path: test.info().outputPath(`${code}-frame.png`) })
    for (const width of [1280, 700]) {
      await page.setViewportSize({ width, height: 800 })
      await expect.poll(async () => (await frameControls(page)).overflowing, `frame at ${width} px`).toEqual([])
      expect((await frameControls(page)).shown, `frame controls shown at ${width} px`).toBeGreaterThan(4)
      if (width < 1280) await page.screenshot({ path: test.info().outputPath(`${code}-frame-${width}.png`) })
    }
    await page.setViewportSize({ width: 1280, height: 800 })

    await page.locator('.bv-sidebar__user').click()
    await page.getByRole('menu').getByRole('menuitem').last().click()
    await expect(page).toHaveURL(/localhost:4173\/(login)?$/)
    await expect(page.locator('html')).toHaveAttribute('lang', code)
    for (const path of SIGNED_OUT_PAGES) await expectNoRawTexts(page, path)
  })
}
