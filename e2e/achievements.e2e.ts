import { expect, test } from '@playwright/test'
import { demoSession, freshAccountSession, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

const day = (back: number) => new Date(Date.now() - back * 86_400_000).toISOString().slice(0, 10)

test('a level-up from 2 to 4 names both levels it crossed', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'growth')
  const headers = { Authorization: `Bearer ${token}` }
  const record = (back: number) => ({ startTime: `${day(back)}T09:00:00+08:00`, endTime: `${day(back)}T12:00:00+08:00`, content: 'x' })
  // The first look holds level 1; one day of records makes level 2, claimed here.
  await request.get(`${SERVICE}/api/growth/overview`, { headers })
  await request.post(`${SERVICE}/api/records/batch`, { headers, data: [record(40)] })
  const pending = (await (await request.get(`${SERVICE}/api/growth/overview`, { headers })).json()).data.pendingLevelUp
  await request.post(`${SERVICE}/api/growth/claim/${pending.id}`, { headers })
  await request.post(`${SERVICE}/api/records/batch`, { headers, data: Array.from({ length: 30 }, (_, i) => record(41 + i)) })

  await handOff(page, token, '/achievement')
  const notice = page.getByRole('dialog', { name: 'LEVEL UP' })
  await expect(notice).toContainText('一次跨过 Lv3 · Lv4')
  await expect(notice).toContainText('守时人 → 深耕者')
  await notice.getByRole('button', { name: '收下这枚印章' }).click()
  await expect(notice).toBeHidden()
  await expect(page.getByText('Lv4 · 深耕者')).toBeVisible()
  await expect(page.getByText('已解锁 4 / 8')).toBeVisible()
})

test('screenshot of the achievements page and a level card', async ({ page, request }) => {
  await page.setViewportSize({ width: 1280, height: 1400 })
  await handOff(page, (await demoSession(request)).token, '/achievement')
  await expect(page.getByText('总分与段位')).toBeVisible()
  await page.screenshot({ path: 'test-results/achievements.png', fullPage: true })
  await page.getByRole('button', { name: /时间管理师/ }).click()
  await expect(page.getByRole('dialog', { name: 'LV 5' })).toContainText('填上一格的时间方格')
  await page.screenshot({ path: 'test-results/achievements-card.png' })
})
