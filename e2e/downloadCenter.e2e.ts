// The download centre in the account menu's dialog, reading the development service's release catalogue.
import { expect, test } from '@playwright/test'
import { demoSession, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

test('the download centre lists the packages, and recovers from a failed catalogue by retrying', async ({ page, request }) => {
  const session = await demoSession(request)
  await page.setViewportSize({ width: 1280, height: 900 })
  await handOff(page, session.token, '/app')

  const open = async () => {
    await page.getByRole('button', { name: '账户' }).click()
    await page.getByRole('menuitem', { name: '下载与安装' }).click()
    return page.getByRole('region', { name: '客户端下载与安装' })
  }
  const panel = await open()
  const cards = panel.locator('[data-platform-card]')
  await expect(cards).toHaveCount(4)
  await expect(panel.getByRole('heading', { level: 2 })).toHaveText('客户端下载与安装')
  const mac = panel.locator('[data-platform-card="macos"]')
  await expect(mac).toContainText('版本 3.0.3')
  await expect(mac.getByRole('link', { name: '下载 DMG · 通用版' })).toHaveAttribute(
    'href', `${SERVICE}/download/packages/macos/Velquora_3.0.3_macos_universal.dmg`)
  await expect(mac.getByRole('link', { name: '下载 DMG · 通用版' })).toHaveAttribute('download', '')
  await expect(panel.locator('[data-platform-card="android"]')).toContainText('版本 1.0.16')
  await expect(panel.locator('[data-platform-card="windows"]').getByRole('link')).toHaveText(/下载 EXE · x64/)

  await page.getByRole('button', { name: '查看小程序码' }).click()
  await expect(page.getByRole('img', { name: 'Velquora 溪笺微信小程序码' })).toBeVisible()

  await request.put(`${SERVICE}/__dev/downloads/releases.json`, { data: { status: 500, body: { success: false } } })
  try {
    await page.keyboard.press('Escape')
    const failed = await open()
    await expect(failed.getByRole('alert')).toHaveText(/无法获取最新下载信息，请稍后重试。/)
    await expect(failed.getByRole('heading', { level: 2 })).toHaveText('下载信息暂时不可用')
    await expect(failed.locator('[data-platform-card="macos"]')).toContainText('该平台下载信息暂不可用')
    await request.delete(`${SERVICE}/__dev/downloads`)
    await failed.getByRole('button', { name: '重试' }).click()
    await expect(failed.getByRole('alert')).toHaveCount(0)
    await expect(failed.locator('[data-platform-card="macos"]').getByRole('link')).toHaveCount(1)
  } finally {
    await request.delete(`${SERVICE}/__dev/downloads`)
  }
})
