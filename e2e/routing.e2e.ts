import { expect, test, type Page } from '@playwright/test'
import { demoSession, SERVICE } from './support/devService'

const ORIGIN = 'https://www.velquora.com'

async function head(page: Page) {
  return page.evaluate(() => ({
    title: document.title,
    lang: document.documentElement.lang,
    robots: document.querySelector<HTMLMetaElement>('meta[name="robots"]')?.content ?? null,
    canonical: [...document.querySelectorAll<HTMLLinkElement>('link[rel="canonical"]')].map((l) => l.href),
    ogUrl: document.querySelector<HTMLMetaElement>('meta[property="og:url"]')?.content ?? null,
  }))
}

test.describe('signed out', () => {
  for (const path of ['/', '/login']) {
    test(`stays on ${path}`, async ({ page }) => {
      await page.goto(path)
      await expect(page).toHaveURL(path)
      await expect(page.locator('#app')).not.toBeEmpty()
    })
  }

  for (const [from, to] of <const>[
    ['/settings', '/'],
    ['/todo?date=2026-10-19', '/'],
    ['/timeline?date=2026-10-19', '/'],
    ['/admin/dashboard', '/admin/login'],
  ]) {
    test(`${from} leads to ${to}`, async ({ page }) => {
      await page.goto(from)
      await expect(page).toHaveURL(to)
    })
  }
})

test.describe('page metadata', () => {
  for (const [path, title, canonical] of <const>[
    ['/', 'Velquora 溪笺｜时间记录、待办清单与日记复盘', `${ORIGIN}/`],
    ['/login', '登录或注册｜Velquora 溪笺', `${ORIGIN}/login`],
    ['/HELP/', '帮助与教程｜Velquora 溪笺', `${ORIGIN}/help`],
  ]) {
    test(`${path} is indexed with its canonical address`, async ({ page }) => {
      await page.goto(path)
      await expect.poll(() => head(page)).toEqual({ title, lang: 'zh-CN', robots: 'index,follow', canonical: [canonical], ogUrl: canonical })
    })
  }

  test('a direct load of /guide gets the static getting-started guide', async ({ page }) => {
    await page.goto('/guide')
    await expect(page).toHaveTitle('开始使用溪笺｜三页上手指南')
    await expect(page.locator('#counter')).toHaveText('1 / 3')
  })

  test('other pages get the default title, noindex and no canonical address', async ({ page }) => {
    await page.goto('/reset-password')
    await expect.poll(() => head(page)).toEqual({ title: 'Velquora 溪笺', lang: 'zh-CN', robots: 'noindex,follow', canonical: [], ogUrl: null })
  })
})

test('the mobile hand-off signs in and leaves no token in the address or the history', async ({ page, request }) => {
  const token = (await demoSession(request)).token
  const logged = async (): Promise<{ method: string; url: string; status: number }[]> =>
    (await (await request.get(`${SERVICE}/__dev/requests`)).json()).data.requests
  const before = (await logged()).length
  await page.goto('/reset-password')
  await page.goto(`/todo?token=${encodeURIComponent(token)}&source=ios&date=2026-10-19`)
  await expect(page).toHaveURL('/todo?date=2026-10-19')
  expect(page.url()).not.toContain(token)

  // The profile fetch went out with the adopted token. The address is clean before it answers;
  // the stored user tells that it has.
  await expect.poll(() => page.evaluate(() => localStorage.getItem('user_info') !== null)).toBe(true)
  const since = (await logged()).slice(before)
  expect(since).toContainEqual(expect.objectContaining({ method: 'GET', url: '/api/auth/me', status: 200 }))

  // The token's address was replaced, so one step back is the page before it.
  await page.goBack()
  await expect(page).toHaveURL('/reset-password')

  // The adopted session outlives the page: the landing page now leads into the app.
  await page.goto('/')
  await expect(page).toHaveURL('/app')
})

test('a token without source ios is ignored and stays in the address', async ({ page }) => {
  await page.goto('/guide?token=abc')
  await expect(page).toHaveURL('/guide?token=abc')
})
