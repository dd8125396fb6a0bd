import { execFileSync } from 'node:child_process'
import { mkdtempSync, readFileSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import JSZip from 'jszip'
import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { freshAccountSession, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

const dayBefore = (n: number) => new Date(Date.now() - n * 86_400_000).toISOString().slice(0, 10)

/** Stores one review a day, going back from yesterday. */
async function seedReviews(request: APIRequestContext, token: string, days: number[], text: (date: string) => string): Promise<void> {
  const headers = { Authorization: `Bearer ${token}` }
  for (let i = 0; i < days.length; i += 25) {
    await Promise.all(days.slice(i, i + 25).map(async (n) => {
      const date = dayBefore(n)
      const answer = await request.put(`${SERVICE}/api/daily-reviews/${date}`, { headers, data: { content: text(date) } })
      expect(answer.ok()).toBe(true)
    }))
  }
}

async function openArchive(page: Page, token: string): Promise<void> {
  await handOff(page, token, '/diary')
  await page.getByRole('tab', { name: '时光' }).click()
  await expect(page.getByTestId('diary-archive')).toBeVisible()
}

test('the archive pages 450 entries in steps of 200 until all are loaded', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'archive')
  await seedReviews(request, token, Array.from({ length: 450 }, (_, i) => i + 2), (d) => `<p>第 ${d} 天</p>`)
  await openArchive(page, token)
  const items = page.getByTestId('archive-list').locator('.diary-archive__item')
  await expect(page.getByRole('button', { name: '加载更多 (剩余 250 篇)' })).toBeVisible()
  await expect(items).toHaveCount(200, { timeout: 15_000 })
  // Scrolling near the end of the list loads the next 200.
  const list = page.getByTestId('archive-list')
  await list.evaluate((el) => (el.scrollTop = el.scrollHeight))
  await expect(items).toHaveCount(400, { timeout: 15_000 })
  await expect(page.getByRole('button', { name: '加载更多 (剩余 50 篇)' })).toBeVisible()
  await list.evaluate((el) => (el.scrollTop = el.scrollHeight))
  await expect(page.getByTestId('archive-end')).toHaveText('已加载全部 450 篇', { timeout: 15_000 })
  await expect(items).toHaveCount(450)
})

test('a 40-entry whole-archive PDF opens with every page, and the Markdown ZIP holds an old entry\'s text', async ({ page, request }) => {
  test.setTimeout(120_000)
  const { token } = await freshAccountSession(request, 'archive-export')
  await seedReviews(request, token, Array.from({ length: 39 }, (_, i) => i + 1), (d) => `<h3>${d}</h3><p>今天写了 ${d} 的印记，段落较长，${'内容'.repeat(40)}</p>`)
  await seedReviews(request, token, [92], () => '<p>三个月前的一段旧时光</p>')
  await openArchive(page, token)
  await expect(page.getByTestId('archive-list').locator('.diary-archive__item')).toHaveCount(40)

  await page.getByTestId('archive-tools').click()
  await page.getByTestId('range-export').click()
  let download = page.waitForEvent('download', { timeout: 90_000 })
  await page.getByTestId('range-all-pdf').click()
  const pdf = await download
  expect(pdf.suggestedFilename()).toBe('印记_全部.pdf')
  const dir = mkdtempSync(join(tmpdir(), 'imprint-'))
  const file = join(dir, 'all.pdf')
  await pdf.saveAs(file)
  const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' })
  const pages = Number(/Pages:\s+(\d+)/.exec(info)![1])
  expect(pages).toBeGreaterThanOrEqual(41)
  expect(info).toMatch(/Title:\s+溪笺印记/)
  expect(info).toMatch(/Author:\s+Velquora/)
  expect(execFileSync('pdftotext', [file, '-'], { encoding: 'utf8' })).toContain('VELQUORA IMPRINT')
  execFileSync('pdftoppm', ['-f', String(pages), '-l', String(pages), '-r', '30', '-gray', file, join(dir, 'last')])
  const pgm = readFileSync(join(dir, execFileSync('ls', [dir], { encoding: 'utf8' }).split('\n').find((n) => n.startsWith('last'))!))
  // A binary PGM: "P5", width, height, 255, then one byte a pixel. The top 60 % excludes the page foot.
  const [, width, height] = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(pgm.subarray(0, 30).toString('latin1'))!.map(Number)
  const body = pgm.subarray(pgm.length - width! * height!, pgm.length - Math.round(width! * height! * 0.4))
  expect(body.filter((v) => v < 160).length).toBeGreaterThan(100)

  await page.getByTestId('archive-tools').click()
  await page.getByTestId('range-export').click()
  download = page.waitForEvent('download')
  await page.getByTestId('range-all-markdown').click()
  const zipFile = await download
  expect(zipFile.suggestedFilename()).toMatch(/^全部批量导出-\d{4}_\d{1,2}_\d{1,2}\.zip$/)
  const zip = await JSZip.loadAsync(readFileSync((await zipFile.path())!))
  expect(Object.keys(zip.files)).toHaveLength(40)
  const texts = await Promise.all(Object.values(zip.files).map((f) => f.async('string')))
  expect(texts.some((t) => t.includes('三个月前的一段旧时光'))).toBe(true)
})

test('gallery rows follow the grid\'s width, cards export their own entry, and a new day\'s draft entry carries the typed title', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'archive-gallery')
  await seedReviews(request, token, [3, 4, 5, 6, 7, 8, 9, 10, 70, 71, 72], (d) => `<p>画廊里的一天 ${d}</p>`)
  await openArchive(page, token)
  await page.getByRole('button', { name: '画廊模式' }).click()

  // Four columns: a small card is as high as (grid width − 39) / 5.5556 within 178–300 px, and no
  // chapter runs into the next.
  await expect(page.getByTestId('archive-end')).toHaveText('已加载全部 11 篇笔记')
  const chapters = page.getByTestId('archive-gallery').locator('.archive-gallery__chapter')
  const boxes = await chapters.evaluateAll((els) => els.map((el) => {
    const grid = el.querySelector('.archive-gallery__grid')!.getBoundingClientRect()
    const small = el.querySelector('.archive-gallery__card:not(.is-large)')?.getBoundingClientRect()
    const cards = [...el.querySelectorAll('.archive-gallery__card')].map((c) => c.getBoundingClientRect().bottom)
    return { top: el.getBoundingClientRect().top, bottom: el.getBoundingClientRect().bottom, gridWidth: grid.width, cardBottom: Math.max(...cards), small: small?.height }
  }))
  expect(boxes.length).toBeGreaterThan(1)
  for (const [i, box] of boxes.entries()) {
    expect(box.cardBottom).toBeLessThanOrEqual(box.bottom + 0.5)
    if (i > 0) expect(box.top).toBeGreaterThanOrEqual(boxes[i - 1]!.bottom)
    if (box.small !== undefined) expect(box.small).toBeCloseTo(Math.min(300, Math.max(178, (box.gridWidth - 39) / 5.5556)), 0)
  }
  const card = page.getByTestId('archive-gallery').locator(`.archive-gallery__card[data-date="${dayBefore(3)}"]`)
  await card.hover()
  await card.getByTestId('card-export').click()
  const download = page.waitForEvent('download')
  await card.getByTestId('card-export-markdown').click()
  const file = await download
  expect(file.suggestedFilename()).toBe(`印记_${dayBefore(3)}.md`)
  expect(readFileSync((await file.path())!, 'utf8')).toContain(`画廊里的一天 ${dayBefore(3)}`)
  await expect(page.getByTestId('archive-reader')).toHaveCount(0)

  await page.getByRole('button', { name: '列表模式' }).click()
  await page.getByTestId('archive-tools').click()
  await page.getByRole('button', { name: '写今天' }).click()
  await expect(page.getByTestId('archive-draft-title')).toHaveText('今日复盘')
  await page.getByTestId('archive-title').fill('新的一天')
  await expect(page.getByTestId('archive-draft-title')).toHaveText('新的一天')
})
