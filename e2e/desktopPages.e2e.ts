// The desktop adapter and the print page in Chromium, with the recording fake bridge in place of the shell.
import { expect, test, type Page } from '@playwright/test'
import { installFakeBridge, type FakeBridge, type FakeBridgeOptions } from '../web/desktop/bridge/fakeBridge'

async function withFakeBridge(page: Page, options: FakeBridgeOptions = {}): Promise<void> {
  await page.addInitScript(installFakeBridge, options)
}

// The adapter's hooks are in place before the app mounts; the sign-in page showing means they are.
async function openSignIn(page: Page): Promise<void> {
  await page.goto('/login')
  await expect(page.getByTestId('auth-clock')).toBeVisible()
}

const bridge = (page: Page) => page.evaluate(() => window.__VELQUORA_FAKE_BRIDGE__ as FakeBridge)
const commands = async (page: Page) => (await bridge(page)).calls.map((c) => c.cmd)

test('the start path becomes the sign-in page without a reload', async ({ page }) => {
  await withFakeBridge(page)
  await page.addInitScript(() => {
    if (!sessionStorage.getItem('loads')) sessionStorage.setItem('loads', '0')
    sessionStorage.setItem('loads', String(Number(sessionStorage.getItem('loads')) + 1))
  })
  await page.goto('/')
  await expect(page).toHaveURL(/\/login$/)
  expect(await page.evaluate(() => sessionStorage.getItem('loads'))).toBe('1')
  expect(await page.evaluate(() => document.documentElement.dataset.platform)).toMatch(/^(windows|macos)$/)
})

test('a 1 MB blob export revoked at once is saved whole through the dialog', async ({ page }) => {
  await withFakeBridge(page, { answers: { 'plugin:dialog|save': '/home/me/r.csv' } })
  await openSignIn(page)
  await page.evaluate(() => {
    const bytes = new Uint8Array(1_048_576)
    for (let i = 0; i < bytes.length; i++) bytes[i] = (i * 31) & 0xff
    const url = URL.createObjectURL(new Blob([bytes], { type: 'text/csv' }))
    const link = document.createElement('a')
    link.href = url
    link.download = 'r.csv'
    link.click()
    URL.revokeObjectURL(url)
  })
  await expect.poll(() => commands(page)).toEqual(['plugin:dialog|save', 'save_file'])
  const [dialog, save] = (await bridge(page)).calls
  expect(dialog!.args).toEqual({ defaultPath: 'r.csv', filters: [{ name: 'CSV', extensions: ['csv'] }] })
  expect(save!.args.path).toBe('/home/me/r.csv')
  const bytes = Buffer.from(save!.args.bytes as string, 'base64')
  expect(bytes).toHaveLength(1_048_576)
  expect(bytes.every((b, i) => b === ((i * 31) & 0xff))).toBe(true)
})

test('window.open of a web address opens it with the system and returns null', async ({ page }) => {
  await withFakeBridge(page)
  await openSignIn(page)
  expect(await page.evaluate(() => window.open('https://example.com/help', '_blank'))).toBeNull()
  await expect.poll(async () => (await bridge(page)).calls).toEqual([
    { cmd: 'plugin:opener|open_url', args: { url: 'https://example.com/help' } },
  ])
})

const EXPORT = `<!doctype html><html><head><title>周报</title>
<style>h1 { color: rgb(200, 0, 0) } @media print { h1 { color: rgb(0, 0, 200) } }</style></head>
<body><h1>本周</h1><img id="broken" src="x" onerror="window.__pwned = 'img'">
<a id="evil" href="javascript:window.__pwned = 'link'">点我</a></body></html>`

test('the print page shows the document inert, keeps its styles and prints once after the delay', async ({ page }) => {
  await withFakeBridge(page)
  await page.addInitScript((html) => {
    Object.defineProperty(window, '__VELQUORA_DOCUMENT__', { value: { html, autoPrint: true } })
  }, EXPORT)
  await page.goto('/desktop-print.html')
  await expect.poll(() => commands(page)).toEqual(['print_document'])
  const { times } = await bridge(page)
  const loaded = await page.evaluate(() => (performance.getEntriesByType('navigation')[0] as PerformanceNavigationTiming).responseEnd)
  expect(times[0]! - loaded).toBeGreaterThanOrEqual(200)

  await expect(page.locator('h1')).toHaveCSS('color', 'rgb(200, 0, 0)')
  await expect(page.locator('img#broken')).toHaveCount(1)
  await page.locator('#evil').click()
  expect(await page.evaluate(() => (window as { __pwned?: unknown }).__pwned)).toBeUndefined()
  await expect(page.getByRole('button', { name: '打印 / 存为 PDF' })).toBeVisible()

  await page.emulateMedia({ media: 'print' })
  await expect(page.locator('h1')).toHaveCSS('color', 'rgb(0, 0, 200)')
  await expect(page.locator('#desktop-print-tools')).toBeHidden()
  expect(await commands(page)).toEqual(['print_document'])
})

test('the print page prints nothing on its own without autoPrint', async ({ page }) => {
  await withFakeBridge(page)
  await page.addInitScript(() => {
    Object.defineProperty(window, '__VELQUORA_DOCUMENT__', { value: { html: '<p>预览</p>', autoPrint: false } })
  })
  await page.goto('/desktop-print.html')
  await page.getByRole('button', { name: '关闭' }).click()
  await expect.poll(() => commands(page)).toEqual(['close_document'])
})
