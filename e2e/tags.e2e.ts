import { expect, test, type APIRequestContext } from '@playwright/test'
import { demoSession, freshAccountSession, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

/** A fresh account with a small registry and records on it, so a rename rewrites only its own history. */
async function taggedAccount(request: APIRequestContext): Promise<string> {
  const { token } = await freshAccountSession(request, 'tags')
  const headers = { Authorization: `Bearer ${token}` }
  await request.put(`${SERVICE}/api/auth/profile`, { headers, data: { settings: { customTags: ['工作', '工作/项目A', '学习'] } } })
  const days: [string, string][] = [['2026-01-05', '工作/项目A'], ['2026-01-06', '工作/项目A'], ['2026-01-07', '学习']]
  for (const [day, path] of days) {
    const answer = await request.post(`${SERVICE}/api/records`, {
      headers,
      data: { startTime: `${day}T09:00:00+08:00`, endTime: `${day}T10:00:00+08:00`, content: 'x', tags: [path.split('/')[0]],
        hierarchicalTags: [{ primary: path.split('/')[0], secondary: path.split('/')[1], full: path }] },
    })
    expect(answer.ok()).toBe(true)
  }
  return token
}

test('a rename previews its counts and reports the synced records', async ({ page, request }) => {
  await handOff(page, await taggedAccount(request), '/tags')
  await page.getByRole('region', { name: '二级 · 项目' }).getByRole('button', { name: /项目A/ }).click()
  await page.getByRole('button', { name: '改名' }).click()
  await page.getByLabel('新名称（只改这一级，下级和历史记录会一起迁移）').fill('项目/B')
  await page.getByRole('button', { name: '预览影响' }).click()
  const dialog = page.getByRole('dialog', { name: '改名' })
  await expect(dialog).toContainText('工作/项目A → 工作/项目B')
  await expect(dialog).toContainText('2 条记录')
  await dialog.getByRole('button', { name: '确认执行' }).click()
  await expect(page.getByRole('status')).toHaveText('完成，已同步 2 条记录')
  await expect(page.getByRole('region', { name: '二级 · 项目' }).getByRole('button', { name: /项目B/ })).toBeVisible()
})

test('a new tag adds its missing ancestors; a fourth level is refused', async ({ page, request }) => {
  await handOff(page, await taggedAccount(request), '/tags')
  await page.getByRole('button', { name: '新建标签' }).click()
  await page.getByLabel('新标签').fill('a/b/c/d')
  await page.getByLabel('新标签').press('Enter')
  await expect(page.getByRole('status')).toHaveText('标签最多三级')
  await page.getByLabel('新标签').fill('生活 / 运动 / 跑步')
  await page.getByLabel('新标签').press('Enter')
  await expect(page.getByRole('status')).toHaveText('已新建 生活 / 运动 / 跑步')
  await expect(page.getByRole('region', { name: '三级 · 动作' }).getByRole('button', { name: /跑步/ })).toBeVisible()
})

test('screenshots of the tag library and its chart', async ({ page, request }) => {
  await page.setViewportSize({ width: 1280, height: 1200 })
  await handOff(page, (await demoSession(request)).token, '/tags')
  await expect(page.getByText('正在统计使用情况…')).toBeHidden()
  await page.screenshot({ path: 'test-results/tags-library.png', fullPage: true })
  await page.getByRole('button', { name: '图谱' }).click()
  await expect(page.locator('.tg-mind__chart canvas')).toBeVisible()
  await page.screenshot({ path: 'test-results/tags-chart.png', fullPage: true })
  await page.getByRole('tab', { name: /整理/ }).click()
  await page.screenshot({ path: 'test-results/tags-tidy.png', fullPage: true })
})
