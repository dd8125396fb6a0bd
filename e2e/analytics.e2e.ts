import { expect, test } from '@playwright/test'
import { demoSession, injectFault } from './support/devService'
import { handOff } from './support/handOff'

test('the tags tab takes three levels of the query tag and asks its trend', async ({ page, request }) => {
  const trend = page.waitForRequest((r) => r.url().includes('/analytics/tag-trend'))
  await handOff(page, (await demoSession(request)).token, '/analytics?tab=tag&tag=学习/英语/听力/口语')
  const asked = new URL((await trend).url())
  expect(asked.searchParams.get('path')).toBe('学习/英语/听力')
  await expect(page.getByRole('navigation', { name: '标签层级' })).toHaveText(/学习›英语›听力/)
  await expect(page.getByText('学习/英语/听力 · 近 12 周')).toBeVisible()
})

test('a delayed first summary never replaces the second', async ({ page, request }) => {
  const { token } = await demoSession(request)
  await injectFault(request, { path: '/analytics/summary', delayMs: 2500, token, fromPage: true })
  await handOff(page, token, '/analytics')
  await expect(page.getByText('正在汇总…')).toBeVisible()
  await page.getByRole('button', { name: '本月' }).click()
  await expect(page.getByText('记录天数')).toBeVisible()
  const monthTotal = await page.locator('.an-figure').first().textContent()
  // The first (today's) answer lands later and must be dropped.
  await page.waitForTimeout(3000)
  await expect(page.locator('.an-figure').first()).toHaveText(monthTotal!)
  await expect(page.locator('.an-figure').nth(2)).not.toHaveText(/ \/ 1上期/)
})

test('a failed summary says so and 重试 recovers', async ({ page, request }) => {
  const { token } = await demoSession(request)
  await injectFault(request, { path: '/analytics/summary', status: 500, body: { success: false }, token, fromPage: true })
  await handOff(page, token, '/analytics')
  await expect(page.getByRole('alert')).toContainText('数据加载失败')
  await page.getByRole('button', { name: '重试' }).click()
  await expect(page.getByText('时间去哪了')).toBeVisible()
})

test('本年 chosen twice sweeps the records once', async ({ page, request }) => {
  const { token } = await demoSession(request)
  await handOff(page, token, '/analytics')
  // The page's own start reads today's first page too.
  await page.waitForLoadState('networkidle')
  const firstPages: string[] = []
  page.on('request', (r) => {
    const url = new URL(r.url())
    if (url.pathname.endsWith('/api/records') && url.searchParams.get('page') === '1' && url.searchParams.get('limit') === '100'
      && !url.searchParams.has('startDate')) firstPages.push(r.url())
  })
  for (let i = 0; i < 2; i++) {
    await page.getByRole('button', { name: /^(更多|本年)$/ }).click()
    await page.locator('.an-more__menu').getByRole('button', { name: '本年' }).click()
    await expect(page.getByRole('status')).toBeHidden()
  }
  expect(firstPages).toHaveLength(1)
})

test('screenshots of the four tabs', async ({ page, request }) => {
  await page.setViewportSize({ width: 1280, height: 1600 })
  await handOff(page, (await demoSession(request)).token, '/analytics')
  await page.getByRole('button', { name: '上个月' }).click()
  await expect(page.getByRole('status')).toBeHidden()
  for (const tab of ['概览', '节律', '标签', '待办']) {
    await page.getByRole('tab', { name: tab }).click()
    await page.waitForTimeout(300)
    await page.screenshot({ path: `test-results/analytics-${tab}.png`, fullPage: true })
  }
  // This month holds the demo's finished todos, so the statistics draw their charts.
  await page.getByRole('button', { name: '本月' }).click()
  await expect(page.getByRole('status')).toBeHidden()
  await expect(page.locator('.an-chart canvas').first()).toBeVisible()
  await page.screenshot({ path: 'test-results/analytics-todo-month.png', fullPage: true })
})

test('a one-day CSV export downloads at once; several days ask how', async ({ page, request }) => {
  await handOff(page, (await demoSession(request)).token, '/analytics')
  await page.getByRole('button', { name: /^更多$/ }).click()
  await page.locator('.an-more__menu').getByRole('button', { name: '昨天' }).click()
  await expect(page.getByRole('status')).toBeHidden()
  await page.getByRole('button', { name: '时间记录' }).click()
  const download = page.waitForEvent('download')
  await page.getByRole('menuitem', { name: '导出CSV' }).click()
  const file = await download
  expect(file.suggestedFilename()).toMatch(/^时间记录-昨天-.+\.csv$/)
  const text = await (await import('node:fs/promises')).readFile((await file.path())!, 'utf8')
  expect(text.split('\n')[0]).toBe('日期,开始时间,结束时间,内容,标签,时长(分钟)')

  await page.getByRole('button', { name: '本周' }).click()
  await expect(page.getByRole('status')).toBeHidden()
  await page.getByRole('button', { name: '时间记录' }).click()
  await page.getByRole('menuitem', { name: '导出JSON' }).click()
  const choice = page.getByRole('dialog', { name: '选择导出方式' })
  await expect(choice).toContainText('当前数据跨越多天，请选择导出方式')
  const zip = page.waitForEvent('download')
  await choice.getByRole('button', { name: /分批导出/ }).click()
  expect((await zip).suggestedFilename()).toBe('时间记录-本周-分批导出.zip')
  await expect(choice).toBeHidden()
})

test('a reused report says so and 仍要重新生成 forces a new one', async ({ page, request }) => {
  await handOff(page, (await demoSession(request)).token, '/analytics')
  await page.getByRole('button', { name: '本周' }).click()
  await expect(page.getByRole('status')).toBeHidden()
  const dialog = page.getByRole('dialog', { name: 'AI 智能分析报告' })
  for (let i = 0; i < 2; i++) {
    await page.getByRole('button', { name: 'AI 智能分析' }).click()
    await expect(dialog).toContainText('时间记录分析')
    if (i === 0) await dialog.getByRole('button', { name: '关闭' }).click()
  }
  await expect(page.getByText('数据未变化，已打开历史报告')).toBeVisible()
  await expect(dialog).toContainText('数据没有变化，已打开上次报告。')
  await expect(dialog.locator('.ai-signature')).toContainText('—— 溪笺印记')
  const forced = page.waitForRequest((r) => r.url().endsWith('/analytics/ai-report') && r.method() === 'POST')
  await dialog.getByRole('button', { name: '仍要重新生成' }).click()
  expect((await forced).postDataJSON()).toMatchObject({ forceRegenerate: true, analysisType: 'timeRecord', timeRange: 'week' })
  await page.screenshot({ path: 'test-results/analytics-report.png' })
  await dialog.getByRole('button', { name: '关闭' }).click()

  await page.getByRole('button', { name: '记录体检' }).click()
  const health = page.getByRole('dialog', { name: '记录体检报告' })
  await expect(health).toContainText('AI 建议')
  await page.screenshot({ path: 'test-results/analytics-health.png' })
})

test('the tags tab shows the cities of the located records', async ({ page, request }) => {
  await page.setViewportSize({ width: 1280, height: 1800 })
  await handOff(page, (await demoSession(request)).token, '/analytics?tab=tag')
  await page.getByRole('button', { name: '上个月' }).click()
  await expect(page.getByRole('status')).toBeHidden()
  const map = page.getByRole('img', { name: /中国城市位置热力图，共点亮 \d+ 座城市/ })
  await expect(map).toBeVisible()
  await expect(map.locator('img')).toBeVisible()
  await expect(page.getByRole('button', { name: /^杭州，\d+次$/ })).toBeVisible()
  await page.screenshot({ path: 'test-results/analytics-location.png', fullPage: true })
})
