import { expect, test } from '@playwright/test'
import { freshAccountSession } from './support/devService'

const editor = (page: import('@playwright/test').Page) => page.getByTestId('home-page').getByRole('textbox').first()

test('a new account gets the scene dialog once, then the welcome card, whose start focuses the editor', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'onboard', { onboarding: true })
  await page.goto(`/app?token=${encodeURIComponent(token)}&source=ios`)
  const scene = page.getByRole('dialog', { name: '你想怎样记录时间？' })
  await expect(scene).toBeVisible()
  await scene.getByRole('button', { name: '暂时跳过' }).click()
  const card = page.getByRole('dialog', { name: '把今天，轻轻记下来' })
  await expect(card).toBeVisible()
  await card.getByRole('button', { name: '开始记录' }).click()
  await expect(card).toHaveCount(0)
  await expect(editor(page)).toBeFocused()

  await page.reload()
  await expect(page.getByTestId('home-page')).toBeVisible()
  await expect(scene).toBeHidden()
  await expect(card).toHaveCount(0)
})

test('/app?guide=record lands on /app with the editor focused and no card', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'onboard', { onboarding: true })
  await page.goto(`/app?token=${encodeURIComponent(token)}&source=ios`)
  await expect(page.getByRole('dialog', { name: '你想怎样记录时间？' })).toBeVisible()
  await page.goto('/app?guide=record')
  await expect(page).toHaveURL('/app')
  await expect(editor(page)).toBeFocused()
  await expect(page.getByRole('dialog', { name: '把今天，轻轻记下来' })).toHaveCount(0)
})
