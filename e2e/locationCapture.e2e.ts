import { expect, test, type APIRequestContext, type BrowserContext, type Page } from '@playwright/test'
import { freshAccountSession, SERVICE } from './support/devService'

const DAY = '2026-03-10'
const HANGZHOU = { latitude: 30.2741, longitude: 120.1551 }

async function captureOn(request: APIRequestContext, token: string): Promise<void> {
  const answer = await request.put(`${SERVICE}/api/auth/profile`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { settings: { locationCapture: { enabled: true, consentedAt: '2026-03-01T00:00:00Z' } } },
  })
  expect(answer.ok()).toBe(true)
}

async function storedLocations(request: APIRequestContext, token: string): Promise<unknown[]> {
  const answer = await request.get(`${SERVICE}/api/records`, {
    headers: { Authorization: `Bearer ${token}` },
    params: { startDate: DAY, endDate: DAY },
  })
  return ((await answer.json()).data.records as { captureLocation: unknown }[]).map((r) => r.captureLocation)
}

async function saveTwo(page: Page, token: string): Promise<void> {
  await page.goto(`/app?date=${DAY}&token=${encodeURIComponent(token)}&source=ios`)
  await expect(page.getByTestId('day-list')).toHaveAttribute('data-state', 'done')
  for (const line of ['08:00-09:00 晨跑', '09:00-10:00 读书']) {
    await page.getByTestId('memo-input').fill(line)
    await page.getByTestId('memo-input').press('Enter')
    await expect(page.getByText('成功保存 1 条记录！').last()).toBeVisible()
  }
  await expect(page.getByTestId('day-record')).toHaveCount(2)
}

function countGeocodes(page: Page): { count: number } {
  const seen = { count: 0 }
  page.on('request', (req) => {
    if (req.method() === 'POST' && req.url().endsWith('/api/location/reverse-geocode')) seen.count++
  })
  return seen
}

test.describe('granted', () => {
  test.use({ permissions: ['geolocation'], geolocation: HANGZHOU })

  test('two saves within 300 s look the city up once and both records carry the place', async ({ page, request }) => {
    const { token } = await freshAccountSession(request, 'location')
    await captureOn(request, token)
    const geocodes = countGeocodes(page)
    await saveTwo(page, token)
    expect(geocodes.count).toBe(1)
    const places = await storedLocations(request, token)
    expect(places).toHaveLength(2)
    for (const place of places) {
      expect(place).toMatchObject({ latitude: HANGZHOU.latitude, longitude: HANGZHOU.longitude, label: '杭州', source: 'browser' })
    }
  })
})

test.describe('denied', () => {
  test.use({ permissions: [] })

  test('both records still save, without a place', async ({ page, request, context }: { page: Page; request: APIRequestContext; context: BrowserContext }) => {
    await context.clearPermissions()
    const { token } = await freshAccountSession(request, 'location')
    await captureOn(request, token)
    await saveTwo(page, token)
    expect(await storedLocations(request, token)).toEqual([null, null])
  })
})
