import { expect, test, type Page } from '@playwright/test'
import { demoSession, injectFault, SERVICE } from './support/devService'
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

  await injectFault(request, { method: 'GET', path: '/records*', status: 401, token })
  await page.reload()
  const dialog = page.getByRole('alertdialog', { name: '登录已过期' })
  await expect(dialog).toBeVisible()
  // The session lasts until the user answers the dialog.
  expect(await plainStorage(page)).toContain('user_info=')

  await dialog.getByRole('button', { name: '重新登录' }).click()
  await expect(page).toHaveURL('/login')
  expect(await plainStorage(page)).not.toContain('user_info=')
  await expect.poll(async () => (await protectedStore(page)).keys).not.toContain('auth_token')
})
