// The widget page beside the main window in one browser: it shares the session and follows a sign-out.
import { expect, test } from '@playwright/test'
import { freshAccountSession, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

const shanghaiDay = () => new Intl.DateTimeFormat('en-CA', { timeZone: 'Asia/Shanghai' }).format(new Date())

test('the widget shows the day\'s open todos of the signed-in user and signs out with the main window', async ({ page, context, request }) => {
  const session = await freshAccountSession(request, 'widget')
  const day = shanghaiDay()
  for (const title of ['一', '二', '三', '四', '五']) {
    const made = await request.post(`${SERVICE}/api/todos`, {
      headers: { Authorization: `Bearer ${session.token}` },
      data: { title: `待办${title}`, taskDate: day },
    })
    expect(made.ok()).toBe(true)
  }
  await page.setViewportSize({ width: 1280, height: 800 })
  await handOff(page, session.token, '/app')

  const widget = await context.newPage()
  await widget.goto('/desktop-widget.html')
  const todos = widget.getByRole('region', { name: '今日待办' })
  await expect(todos.getByRole('listitem')).toHaveCount(4)
  await expect(todos).toContainText('还有 1 条…')
  await expect(widget.getByRole('region', { name: '今日记录' })).toContainText('0分')
  await expect(widget.getByRole('region', { name: '今日标签' })).toContainText('暂无记录')

  await page.getByRole('button', { name: '账户' }).click()
  await page.getByRole('menuitem', { name: '退出登录' }).click()
  await expect(widget.getByText('请先在主窗口登录')).toBeVisible()
  await expect(widget.getByRole('button', { name: '打开溪笺' })).toBeVisible()
})
