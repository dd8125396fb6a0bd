// The public download and feature pages as a visitor without JavaScript sees them, from the built site.
import { expect, test } from '@playwright/test'

test.use({ javaScriptEnabled: false })

const CARDS = ['macOS', 'Windows', '网页版', 'iOS / iPadOS', 'Android', '微信小程序']

interface Entry { published: boolean; packages: { label: string; url: string }[] }

test('the download page works as written: six cards with direct links, the note and the mini-program code', async ({ page, request }) => {
  const catalog = await (await request.get('/download/releases.json')).json() as { platforms: Record<string, Entry> }
  await page.setViewportSize({ width: 1200, height: 900 })
  await page.goto('/download/')
  await expect(page).toHaveTitle('下载 Velquora 溪笺｜网页版、桌面端与手机端')
  await expect(page.locator('.platform-card h3')).toHaveText(CARDS)

  for (const platform of ['macos', 'windows', 'android']) {
    const links = page.locator(`[data-platform="${platform}"] a`)
    const packages = catalog.platforms[platform]!.packages
    await expect(links).toHaveText(packages.map((item) => item.label))
    for (const [index, item] of packages.entries()) {
      await expect(links.nth(index)).toHaveAttribute('href', item.url)
      await expect(links.nth(index)).toHaveAttribute('download', '')
    }
  }
  const store = page.locator('[data-platform="ios"] a')
  if (catalog.platforms.ios!.published) {
    await expect(store).toHaveAttribute('target', '_blank')
    await expect(store).toHaveAttribute('rel', /noopener/)
  } else {
    await expect(store).toHaveCount(0)
  }
  await expect(page.locator('#card-web a')).toHaveAttribute('href', '/login')
  await expect(page.getByText('下载按钮与小程序码无需 JavaScript 即可使用；启用后可读取最新版本配置。')).toBeVisible()
  await expect(page.locator('a[href="/download/SHA256SUMS.txt"]').first()).toBeVisible()

  const code = page.getByRole('img', { name: '溪笺微信小程序码' })
  await expect(code).toBeHidden()
  await page.getByText('查看小程序码', { exact: true }).click()
  await expect(code).toBeVisible()
  await expect(code).toHaveAttribute('loading', 'lazy')
  await expect.poll(() => code.evaluate((image: HTMLImageElement) => [image.naturalWidth, image.naturalHeight])).toEqual([395, 344])
})

test('the platform grid has three, two and one columns as the window narrows', async ({ page }) => {
  await page.goto('/download/')
  const grid = page.locator('.platform-grid')
  for (const [width, columns] of [[1200, 3], [900, 2], [340, 1]] as const) {
    await page.setViewportSize({ width, height: 900 })
    await expect.poll(() => grid.evaluate((element) => getComputedStyle(element).gridTemplateColumns.split(' ').length), String(width))
      .toBe(columns)
  }
})

test('folder addresses serve their pages', async ({ page }) => {
  for (const [path, title] of [
    ['/download/', '下载 Velquora 溪笺｜网页版、桌面端与手机端'],
    ['/features/todo/', '待办清单与专注计时｜Velquora 溪笺'],
  ] as const) {
    await page.goto(path)
    await expect(page).toHaveTitle(title)
  }
})

test('the cards keep still and opaque for visitors who ask for less motion or transparency', async ({ page, context }) => {
  await page.goto('/download/')
  const card = page.locator('#card-macos')
  const look = () => card.evaluate((element) => {
    const style = getComputedStyle(element)
    return { transition: style.transitionDuration, backdrop: style.backdropFilter, background: style.backgroundColor }
  })
  expect(await look()).toEqual({ transition: '0.2s, 0.2s', backdrop: 'blur(14px)', background: 'rgba(255, 255, 255, 0.72)' })
  // Playwright names no reduced-transparency option; the browser's own emulation sets both.
  const cdp = await context.newCDPSession(page)
  await cdp.send('Emulation.setEmulatedMedia', {
    features: [{ name: 'prefers-reduced-motion', value: 'reduce' }, { name: 'prefers-reduced-transparency', value: 'reduce' }],
  })
  await expect.poll(look).toEqual({ transition: '0s', backdrop: 'none', background: 'rgb(255, 255, 255)' })
})
