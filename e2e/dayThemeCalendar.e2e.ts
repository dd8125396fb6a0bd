import { expect, test, type Page } from '@playwright/test'
import { freshAccountSession, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

async function openCalendar(page: Page, token: string): Promise<void> {
  await handOff(page, token, '/diary')
  await page.getByRole('tab', { name: '时光' }).click()
  await page.getByTestId('archive-tools').click()
  await page.getByTestId('open-calendar').click()
  await expect(page.getByTestId('theme-calendar')).toBeVisible()
}

test('choosing 纪念 saves the stored title with level 2 at once; Escape in the title keeps it', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'calendar')
  const headers = { Authorization: `Bearer ${token}` }
  await handOff(page, token, '/diary')
  const today = (await page.locator('.today-side__day.is-today').getAttribute('data-day'))!
  const day = `${today.slice(0, 8)}01`
  expect((await request.put(`${SERVICE}/api/day-themes/${day}`, { headers, data: { theme: '出发', level: 0 } })).ok()).toBe(true)
  await openCalendar(page, token)
  await page.locator(`.theme-calendar__day[data-day="${day}"]`).click()
  const dialog = page.getByTestId('day-review-dialog')
  await expect(dialog.getByTestId('dialog-title')).toHaveValue('出发')

  const put = page.waitForRequest((r) => r.method() === 'PUT' && r.url().endsWith(`/day-themes/${day}`))
  await dialog.getByRole('button', { name: '纪念' }).click()
  expect((await put).postDataJSON()).toMatchObject({ theme: '出发', level: 2 })

  const puts: string[] = []
  page.on('request', (r) => {
    if (r.method() === 'PUT' && r.url().includes('/day-themes/')) puts.push(r.url())
  })
  await dialog.getByTestId('dialog-title').fill('改掉')
  await dialog.getByTestId('dialog-title').press('Escape')
  await dialog.locator('.day-dialog__head strong').click()
  await expect(dialog.getByTestId('dialog-title')).toHaveValue('出发')
  expect(puts).toHaveLength(0)
  await dialog.getByRole('button', { name: '关闭' }).click()
  await expect(page.locator(`.theme-calendar__day[data-day="${day}"]`)).toContainText('出发')
})

test('from January the previous month is December of the year before', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'calendar-nav')
  await openCalendar(page, token)
  const month = page.getByTestId('calendar-month')
  const start = Number((await month.textContent())!.replace('月', ''))
  for (let i = 0; i < start; i++) await page.getByRole('button', { name: '上个月' }).click()
  await expect(month).toHaveText('12月')
  await expect(page.getByRole('heading', { name: /年12月主题$/ })).toBeVisible()
})

test('the title made by AI after writing in the dialog shows in its field and stays when a level is chosen', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'calendar-ai')
  await openCalendar(page, token)
  const day = (await page.locator('.theme-calendar__day.is-today').getAttribute('data-day'))!
  await page.locator(`.theme-calendar__day[data-day="${day}"]`).click()
  const dialog = page.getByTestId('day-review-dialog')
  await dialog.getByRole('button', { name: '开始写复盘' }).click()
  const area = dialog.getByTestId('review-area')
  await expect(area).toBeVisible()
  await area.evaluate((el) => {
    el.innerHTML = '<p>爬山看日出</p>'
    el.dispatchEvent(new Event('input', { bubbles: true }))
  })
  const deletes: string[] = []
  page.on('request', (r) => {
    if (r.method() === 'DELETE' && r.url().includes('/day-themes/')) deletes.push(r.url())
  })
  await area.press('Control+s')
  await expect(dialog.getByTestId('dialog-body')).toContainText('爬山看日出')
  await expect(dialog.getByTestId('dialog-title')).toHaveValue('爬山看日出')

  const put = page.waitForRequest((r) => r.method() === 'PUT' && r.url().endsWith(`/day-themes/${day}`))
  await dialog.getByRole('button', { name: '纪念' }).click()
  expect((await put).postDataJSON()).toEqual({ theme: '爬山看日出', is_ai_generated: true, level: 2 })
  expect(deletes).toHaveLength(0)
})
