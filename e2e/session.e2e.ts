import { expect, test, type Page } from '@playwright/test'
import { demoSession, freshAccountSession, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

function plainStorage(page: Page): Promise<string> {
  return page.evaluate(() =>
    [localStorage, sessionStorage]
      .flatMap((area) => Object.keys(area).map((key) => `${key}=${area.getItem(key)}`))
      .join('\n'),
  )
}

/** The protected store's record names, and its raw bytes read as text. */
function protectedStore(page: Page): Promise<{ keys: string[]; text: string }> {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('velquora-session')
        open.onerror = () => reject(open.error)
        open.onsuccess = () => {
          const store = open.result.transaction('tokens').objectStore('tokens')
          const keys = store.getAllKeys()
          const values = store.getAll()
          values.onsuccess = () => {
            const decoder = new TextDecoder()
            const text = values.result
              .map((v: { iv: Uint8Array; data: ArrayBuffer }) => decoder.decode(v.iv) + decoder.decode(v.data))
              .join('')
            resolve({ keys: keys.result.map(String), text })
            open.result.close()
          }
        }
      }),
  )
}

async function listenForStorageEvents(page: Page): Promise<() => Promise<string[]>> {
  await page.evaluate(() => {
    const seen: string[] = []
    ;(window as unknown as { __storageKeys: string[] }).__storageKeys = seen
    window.addEventListener('storage', (e) => seen.push(e.key ?? ''))
  })
  return () => page.evaluate(() => (window as unknown as { __storageKeys: string[] }).__storageKeys)
}

test.afterEach(async ({ request }, testInfo) => {
  // A fault left unused by a failed test would hit another test's request.
  if (testInfo.status !== testInfo.expectedStatus) await request.delete(`${SERVICE}/__dev/faults`)
})

test('the session token is kept only in the protected storage and survives a reload', async ({ page, request }) => {
  const token = (await demoSession(request)).token
  await handOff(page, token, '/todo')

  await expect.poll(async () => (await protectedStore(page)).keys.sort()).toEqual(['auth_token', expect.stringMatching(/^saved_accounts:\d+$/)])
  const stored = await protectedStore(page)
  expect(stored.text).not.toContain(token)
  const plain = await plainStorage(page)
  expect(plain).toContain('demo@velquora.test')
  expect(plain).not.toContain(token)

  await page.reload()
  await expect(page).toHaveURL('/todo')
  expect(await plainStorage(page)).not.toContain(token)
})

test('a second tab shares the session and hears it end', async ({ page, context, request }) => {
  const token = (await demoSession(request)).token
  await handOff(page, token, '/todo')

  const second = await context.newPage()
  await second.goto('/settings')
  await expect(second).toHaveURL('/settings')
  const storageKeys = await listenForStorageEvents(second)

  // A handed-over token the service refuses: the profile answers 401 and the session ends.
  await page.goto('/todo?token=revoked-token&source=ios')
  const dialog = page.getByRole('alertdialog', { name: '登录已过期' })
  await expect(dialog).toBeVisible()
  await expect(page).toHaveURL('/')
  await expect(dialog).toContainText('您的登录状态已过期，请重新登录以继续使用。')

  await dialog.getByRole('button', { name: '重新登录' }).click()
  await expect(page).toHaveURL('/login')
  await expect(dialog).toBeHidden()

  await expect.poll(storageKeys).toContain('auth_token')
  await second.reload()
  await expect(second).toHaveURL('/')
})

test('a 401 on a records call opens the expired-session dialog, whose button signs out', async ({ page, request }) => {
  const token = (await demoSession(request)).token
  await handOff(page, token, '/todo')
  await page.goto('/app', { waitUntil: 'networkidle' })

  // Answered for this page alone: a fault in the service would be shared with every test of the run.
  await page.route(/\/api\/records(\?|$)/, async (route) => {
    if (route.request().method() !== 'GET') return route.fallback()
    await route.fulfill({ response: await route.fetch(), status: 401, json: { success: false, message: '登录已失效' } })
  })
  await page.reload()
  const dialog = page.getByRole('alertdialog', { name: '登录已过期' })
  await expect(dialog).toBeVisible()
  // The session lasts until the user answers the dialog.
  expect(await plainStorage(page)).toContain('user_info=')

  // Modal: Escape does not close it and Tab never leaves it for the page behind.
  const button = dialog.getByRole('button', { name: '重新登录' })
  await expect(button).toBeFocused()
  for (let i = 0; i < 2; i++) await page.keyboard.press('Escape')
  await expect(dialog).toBeVisible()
  for (let i = 0; i < 3; i++) {
    await page.keyboard.press('Tab')
    expect(await page.evaluate(() => Boolean(document.activeElement?.closest('dialog')) || document.activeElement === document.body)).toBe(true)
  }

  await dialog.getByRole('button', { name: '重新登录' }).click()
  await expect(page).toHaveURL('/login')
  expect(await plainStorage(page)).not.toContain('user_info=')
  await expect.poll(async () => (await protectedStore(page)).keys).not.toContain('auth_token')
})

test('a sign-out in a second tab signs the first one out within a second, in the same document', async ({ page, context, request }) => {
  const token = (await demoSession(request)).token
  await handOff(page, token, '/todo')
  await page.evaluate(() => ((window as unknown as { __sameDocument: boolean }).__sameDocument = true))

  const second = await context.newPage()
  await second.goto('/todo')
  await second.getByRole('button', { name: '账户' }).click()
  await second.getByRole('menu', { name: '账户' }).getByRole('menuitem', { name: '退出登录' }).click()
  await expect(second).toHaveURL('/')

  await expect(page).toHaveURL('/', { timeout: 1000 })
  expect(await page.evaluate(() => (window as unknown as { __sameDocument?: boolean }).__sameDocument)).toBe(true)
})

test("an account switch in a second tab shows the other account in the first one's frame", async ({ page, context, request }) => {
  await page.setViewportSize({ width: 1280, height: 800 })
  const other = await freshAccountSession(request, 'session')
  const demo = await demoSession(request)
  await handOff(page, other.token, '/todo')
  // The saved account's token is written after the stored user: let it land before the next load.
  await expect
    .poll(async () => (await protectedStore(page)).keys)
    .toEqual(expect.arrayContaining([expect.stringMatching(/^saved_accounts:\d+$/)]))
  await handOff(page, demo.token, '/todo')
  await expect(page.locator('.bv-sidebar__user')).toContainText(demo.nickname)

  const second = await context.newPage()
  await second.setViewportSize({ width: 1280, height: 800 })
  await second.goto('/todo')
  await second.getByRole('button', { name: '账户' }).click()
  await second.getByRole('menu', { name: '账户' }).getByRole('menuitem', { name: '切换账户' }).click()
  await second.getByRole('dialog', { name: '切换账户' }).getByRole('button', { name: new RegExp(other.nickname) }).click()
  await expect(second.locator('.bv-sidebar__user')).toContainText(other.nickname)

  await expect(page.locator('.bv-sidebar__user')).toContainText(other.nickname)
})
