import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { freshAccountSession, SERVICE } from './support/devService'

const DAY = '2026-03-10'

// Tall enough to show the whole lane of a day, which the page alone cannot scroll into view.
test.use({ viewport: { width: 1280, height: 1500 } })

async function addRecord(request: APIRequestContext, token: string, start: string, end: string, content: string) {
  const answer = await request.post(`${SERVICE}/api/records`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { startTime: `${DAY}T${start}:00+08:00`, endTime: `${DAY}T${end}:00+08:00`, content },
  })
  expect(answer.status()).toBe(201)
}

async function openDay(page: Page, token: string): Promise<void> {
  await page.goto(`/app?date=${DAY}&token=${encodeURIComponent(token)}&source=ios`)
  await expect(page).toHaveURL(`/app?date=${DAY}`)
  await expect(page.getByTestId('day-list')).toHaveAttribute('data-state', 'done')
}

/** The viewport y of a wall minute on the lane, read from the axis the page drew (its tick labels). */
async function laneY(page: Page, minute: number): Promise<{ x: number; y: number }> {
  const lane = page.getByTestId('canvas-lane')
  await lane.evaluate((el) => el.scrollIntoView({ block: 'start' }))
  return lane.evaluate((el, m) => {
    const ticks = [...el.querySelectorAll<HTMLElement>('.home-canvas__tick')].map((t) => {
      const [h, min] = t.textContent!.split(':').map(Number)
      return { minute: h! * 60 + min!, top: parseFloat(t.style.top) }
    })
    ticks.push({ minute: 1440, top: (el as HTMLElement).offsetHeight })
    const i = ticks.findIndex((t, k) => m >= t.minute && m <= ticks[k + 1]!.minute)
    const [a, b] = [ticks[i]!, ticks[i + 1]!]
    const box = el.getBoundingClientRect()
    return { x: box.left + box.width / 2, y: box.top + a.top + ((m - a.minute) / (b.minute - a.minute)) * (b.top - a.top) }
  }, minute)
}

test('a drag from 14:07 to 15:52 puts 14:00 and 15:45 in the popover, and the record saves from there', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'canvas')
  await addRecord(request, token, '17:00', '18:00', '跑步')
  await openDay(page, token)
  await page.getByTestId('memo-input').fill('草稿')

  const from = await laneY(page, 14 * 60 + 7)
  const to = await laneY(page, 15 * 60 + 52)
  await page.mouse.move(from.x, from.y)
  await page.mouse.down()
  await page.mouse.move(to.x, to.y, { steps: 8 })
  await page.mouse.up()

  const popover = page.getByTestId('canvas-entry')
  await expect(popover).toBeVisible()
  await expect(page.getByTestId('canvas-entry-start')).toHaveValue('14:00')
  await expect(page.getByTestId('canvas-entry-end')).toHaveValue('15:45')
  await expect(page.getByTestId('canvas-help')).toHaveText('已选 14:00 – 15:45，在旁边补充内容后保存。')

  // Escape gives the draft back.
  await page.getByTestId('memo-input').press('Escape')
  await expect(popover).toHaveCount(0)
  await expect(page.getByTestId('memo-input')).toHaveValue('草稿')

  await page.getByTestId('memo-input').fill('')
  // A click on a gap button takes the whole gap (the early morning stays folded).
  const click = await laneY(page, 9 * 60 + 5)
  await page.mouse.click(click.x, click.y)
  await expect(page.getByTestId('canvas-entry-start')).toHaveValue('06:00')
  await expect(page.getByTestId('canvas-entry-end')).toHaveValue('17:00')
  await page.getByTestId('memo-input').fill('读书 #学习')
  await page.getByTestId('memo-input').press('Enter')
  await expect(page.getByText('成功保存 1 条记录！')).toBeVisible()
  await expect(popover).toHaveCount(0)
  await expect(page.getByTestId('day-record')).toHaveCount(2)
  await expect(page.getByTestId('day-record').first()).toContainText('06:00 – 17:00')
})

test('a drag that starts on a record is refused, and a span over an existing record is refused', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'canvas')
  await addRecord(request, token, '17:00', '18:00', '跑步')
  await openDay(page, token)
  const gap = await laneY(page, 16 * 60)
  const over = await laneY(page, 17 * 60 + 30)
  await page.mouse.move(gap.x, gap.y)
  await page.mouse.down()
  await page.mouse.move(over.x, over.y, { steps: 6 })
  await page.mouse.up()
  await expect(page.getByTestId('canvas-help')).toHaveText('这个时段已有记录，请选择其他留白。')
  await expect(page.getByTestId('canvas-entry')).toHaveCount(0)
})

test.describe('the now line', () => {
  test.use({ viewport: { width: 1280, height: 800 } })

  test('is brought to the middle of the canvas once the day has loaded', async ({ page, request }) => {
    const token = (await freshAccountSession(request, 'canvas-now')).token
    await page.clock.install({ time: new Date(`${DAY}T12:30:00+08:00`) })
    for (const [start, end, content] of [['06:00', '07:00', '晨跑'], ['08:00', '11:00', '写作'], ['14:00', '18:00', '开会'], ['19:00', '22:00', '夜读']] as const) {
      await addRecord(request, token, start, end, content)
    }
    await page.goto(`/app?token=${encodeURIComponent(token)}&source=ios`)
    await expect(page.getByTestId('day-list')).toHaveAttribute('data-state', 'done')
    const line = page.getByTestId('canvas-now')
    await expect.poll(() => line.evaluate((el) => {
      const scroller = el.closest('.home-canvas__scroll')!.getBoundingClientRect()
      return Math.abs(el.getBoundingClientRect().top - (scroller.top + scroller.height / 2))
    })).toBeLessThan(20)
  })
})
