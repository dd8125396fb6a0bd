import { expect, test, type Page } from '@playwright/test'
import { demoSession, freshAccountSession, type Session } from './support/devService'

async function handOff(page: Page, session: Session, path: string): Promise<void> {
  await page.goto(`${path}?token=${encodeURIComponent(session.token)}&source=ios`)
  await expect(page).toHaveURL(path)
  await expect(page.locator('.bv-sidebar__user')).toContainText(session.nickname)
  // The frame shows before the hand-off's redirect has ended, and that navigation's end closes an open menu:
  // the page's own title shows once it has.
  await expect(page.getByRole('heading', { level: 1 })).toBeVisible()
}

async function withTheme(page: Page, theme: string): Promise<void> {
  await page.addInitScript((key) => {
    if (!sessionStorage.getItem('frame-test-theme')) {
      localStorage.setItem('brevana-theme', key)
      localStorage.setItem('brevana-theme-intro-20261015', 'done')
      sessionStorage.setItem('frame-test-theme', key)
    }
  }, theme)
}

const shell = (page: Page) => page.locator('[data-app-shell]')
const sidebar = (page: Page) => page.locator('.bv-sidebar')

test('the sidebar starts collapsed, and an expansion survives a reload', async ({ page, request }) => {
  await page.setViewportSize({ width: 1280, height: 800 })
  await handOff(page, await demoSession(request), '/app')
  await expect(shell(page)).toHaveClass(/is-collapsed/)
  await expect.poll(async () => (await sidebar(page).boundingBox())?.width).toBe(56)

  await page.getByRole('button', { name: '展开菜单' }).click()
  await expect(page.getByRole('button', { name: '收起菜单' })).toHaveAttribute('aria-expanded', 'true')
  expect(await page.evaluate(() => localStorage.getItem('brevana-sidebar-collapsed'))).toBe('0')
  await expect.poll(async () => (await sidebar(page).boundingBox())?.width).toBe(216)

  await page.reload()
  await expect(shell(page)).not.toHaveClass(/is-collapsed/)
  await expect.poll(async () => (await sidebar(page).boundingBox())?.width).toBe(216)
  await expect(page.getByRole('link', { name: '记录' })).toHaveAttribute('aria-current', 'page')
})

test('the account switcher swaps sessions without a password', async ({ page, request }) => {
  await page.setViewportSize({ width: 1280, height: 800 })
  const other = await freshAccountSession(request, 'frame')
  const demo = await demoSession(request)
  await handOff(page, other, '/todo')
  await handOff(page, demo, '/todo')
  await page.evaluate(() => ((window as unknown as { __sameDocument: boolean }).__sameDocument = true))

  await page.getByRole('button', { name: '账户' }).click()
  const menu = page.getByRole('menu', { name: '账户' })
  await expect(menu.getByRole('menuitem')).toHaveText(['设置', '成就', '下载与安装', '帮助与教程', '切换账户', '退出登录'])
  await menu.getByRole('menuitem', { name: '切换账户' }).click()

  const switcher = page.getByRole('dialog', { name: '切换账户' })
  await expect(switcher.getByTestId('account-current')).toContainText(demo.nickname)
  await expect(switcher.getByTestId('account-current')).toContainText('当前账户')
  await switcher.getByRole('button', { name: new RegExp(other.nickname) }).click()

  // Away from /app the switch opens /app in the same document.
  await expect(page).toHaveURL(/\/app$/)
  await expect(page.locator('.bv-sidebar__user')).toContainText(other.nickname)
  expect(await page.evaluate(() => (window as unknown as { __sameDocument?: boolean }).__sameDocument)).toBe(true)

  // And back, this time on /app, which reloads the page.
  await page.getByRole('button', { name: '账户' }).click()
  await page.getByRole('menu', { name: '账户' }).getByRole('menuitem', { name: '切换账户' }).click()
  const reloaded = page.waitForEvent('load')
  await page.getByRole('dialog', { name: '切换账户' }).getByRole('button', { name: new RegExp(demo.nickname) }).click()
  await reloaded
  await expect(page.locator('.bv-sidebar__user')).toContainText(demo.nickname)
  expect(await page.evaluate(() => (window as unknown as { __sameDocument?: boolean }).__sameDocument)).toBeUndefined()
})

test('the account menu opens beside the collapsed rail and closes on Escape', async ({ page, request }) => {
  await page.setViewportSize({ width: 1280, height: 800 })
  await handOff(page, await demoSession(request), '/app')
  const button = page.getByRole('button', { name: '账户' })
  await button.click()
  const menu = page.getByRole('menu', { name: '账户' })
  await expect(menu).toBeVisible()
  const [anchor, box] = [await button.boundingBox(), await menu.boundingBox()]
  expect(Math.round(box!.x)).toBe(Math.round(anchor!.x + anchor!.width + 10))
  expect(box!.width).toBe(268)
  expect(box!.y + box!.height).toBeLessThanOrEqual(anchor!.y)
  await page.keyboard.press('Escape')
  await expect(menu).toBeHidden()
  await expect(button).toBeFocused()
})

test.describe('at 700 px', () => {
  test.use({ viewport: { width: 700, height: 900 } })

  test('the liquid theme floats a bottom bar of four tabs and More', async ({ page, request }) => {
    await withTheme(page, 'liquid')
    await handOff(page, await demoSession(request), '/app')
    const nav = page.getByRole('navigation', { name: '主要导航' })
    await expect(sidebar(page)).toBeHidden()
    await expect(nav).toBeVisible()
    await expect(nav.locator('> a')).toHaveText(['记录', '待办', '印记', '数据分析'])
    await expect(nav.locator('summary')).toHaveText('更多')
    const bar = (await nav.boundingBox())!
    expect(bar.x).toBe(12)
    expect(bar.width).toBe(700 - 24)
    expect(bar.height).toBeGreaterThanOrEqual(64)

    await nav.locator('summary').click()
    const panel = nav.locator('.bv-mobile-nav__panel')
    await expect(panel).toBeVisible()
    await expect(panel.getByRole('link', { name: '标签管理' })).toBeVisible()
    await expect(panel.getByRole('button', { name: '设置' })).toBeVisible()
    await page.keyboard.press('Escape')
    await expect(panel).toBeHidden()
    await expect(nav.locator('summary')).toBeFocused()
  })

  test('other themes show the sidebar as a bar above the content', async ({ page, request }) => {
    await withTheme(page, 'classic')
    await handOff(page, await demoSession(request), '/todo')
    await expect(page.getByRole('navigation', { name: '主要导航' }).and(page.locator('.bv-mobile-nav'))).toBeHidden()
    const bar = (await sidebar(page).boundingBox())!
    expect(bar.y).toBe(0)
    expect(bar.width).toBe(700)
    expect(bar.height).toBeLessThanOrEqual(64)
    await expect(page.locator('.bv-sidebar__caption')).toBeHidden()
    const content = (await page.locator('.app-shell__main').boundingBox())!
    expect(content.x).toBe(0)
  })
})
