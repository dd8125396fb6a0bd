import { readFile } from 'node:fs/promises'
import { expect, test, type Page, type Request } from '@playwright/test'
import { freshAccountSession, injectFault, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

const DAY = '2025-03-05'
const area = (page: Page) => page.getByTestId('review-area')

/** A fresh account on the diary page of DAY, which opens straight into editing. */
async function openDiary(page: Page, request: Parameters<typeof freshAccountSession>[0]): Promise<string> {
  const { token } = await freshAccountSession(request, 'journal')
  await handOff(page, token, `/diary?date=${DAY}`)
  // The area takes the focus once the editor has filled it.
  await expect(area(page)).toBeFocused()
  return token
}

function requestsTo(page: Page, method: string, path: string): Request[] {
  const seen: Request[] = []
  page.on('request', (req) => {
    if (req.method() === method && new URL(req.url()).pathname === `/api${path}`) seen.push(req)
  })
  return seen
}

async function setArea(page: Page, html: string): Promise<void> {
  await area(page).evaluate((el, markup) => {
    el.innerHTML = markup
    el.dispatchEvent(new Event('input', { bubbles: true }))
  }, html)
}

async function selectTextOf(page: Page, selector: string): Promise<void> {
  await page.locator(selector).evaluate((el) => {
    const range = document.createRange()
    range.selectNodeContents(el)
    const selection = getSelection()!
    selection.removeAllRanges()
    selection.addRange(range)
  })
}

test.afterEach(async ({ request }, testInfo) => {
  if (testInfo.status !== testInfo.expectedStatus) await request.delete(`${SERVICE}/__dev/faults`)
})

test('Ctrl+S saves the highlight and drops white text; a blank review is refused before any request', async ({ page, request }) => {
  await openDiary(page, request)
  const puts = requestsTo(page, 'PUT', `/daily-reviews/${DAY}`)
  await area(page).click()
  await page.keyboard.press('Control+s')
  await expect(page.getByText('复盘内容不能为空')).toBeVisible()
  expect(puts).toHaveLength(0)

  await setArea(page, '<p><b id="mark">重点</b>和<span style="color: #ffffff">白字</span></p>')
  await page.getByRole('button', { name: '格式' }).click()
  await selectTextOf(page, '#mark')
  await page.getByTitle('黄色高亮').click()
  await area(page).press('Control+s')
  await expect(page.getByTestId('archive-body')).toContainText('重点和白字')
  await expect(page.getByTestId('archive-words')).toHaveText('5 字')
  const body = puts[0]!.postDataJSON() as { content: string }
  expect(body.content).toContain('data-review-highlight="true"')
  expect(body.content).toMatch(/background-color:\s*(#fff3cd|rgb\(255, 243, 205\))/)
  expect(body.content).not.toMatch(/color:\s*(#ffffff|rgb\(255, 255, 255\))/)

  await page.reload()
  await expect(page.getByTestId('archive-body').locator('span[data-review-highlight]')).toHaveText('重点')
})

test('a day whose review cannot be read is not opened for writing until a retry reads it', async ({ page, request }) => {
  // A day of its own: the fault is shared by every test worker.
  const day = '2025-03-06'
  const { token } = await freshAccountSession(request, 'journal')
  await injectFault(request, { method: 'GET', path: `/daily-reviews/${day}`, status: 500, token })
  await handOff(page, token, `/diary?date=${day}`)
  const failed = page.getByTestId('diary-load-failed')
  await expect(failed).toContainText('开发服务注入的故障（500）')
  await expect(area(page)).toHaveCount(0)
  await failed.getByRole('button', { name: '重试' }).click()
  await expect(area(page)).toBeFocused()
})

test('Markdown mode keeps image blocks and its preview runs no handler', async ({ page, request }) => {
  await openDiary(page, request)
  await setArea(page, '<div class="image-container" data-image-container="true"><div class="image-wrapper"><img src="https://x.test/a.jpg" data-scale="50"></div></div><p>文字</p>')
  await page.getByTestId('review-mode').click()
  const editor = page.locator('.md-editor')
  await expect(editor).toBeVisible()
  await editor.locator('.cm-content').click()
  await page.keyboard.press('Control+End')
  await page.keyboard.type('\n\n**加粗** <img src="x" onerror="window.__mdRan = 1">')
  const preview = editor.locator('.md-editor-preview')
  await expect(preview.locator('strong')).toHaveText('加粗')
  await expect(preview.locator('img[src="x"]')).toHaveCount(1)
  await expect(preview.locator('[onerror]')).toHaveCount(0)
  expect(await page.evaluate(() => (window as { __mdRan?: number }).__mdRan)).toBeUndefined()

  await page.getByTestId('review-mode').click()
  await expect(area(page).locator('[data-image-container] img[data-scale="50"]')).toHaveCount(1)
  await expect(area(page).locator('strong')).toHaveText('加粗')
  await expect(area(page).locator('[onerror]')).toHaveCount(0)
})

test('a pasted 6000 x 3000 PNG uploads as a 2048 x 1024 JPEG image block', async ({ page, request }) => {
  await openDiary(page, request)
  const uploaded = page.waitForResponse((r) => r.url().endsWith('/api/upload/image'))
  await area(page).click()
  await area(page).evaluate(async (el) => {
    const canvas = document.createElement('canvas')
    canvas.width = 6000
    canvas.height = 3000
    const ctx = canvas.getContext('2d')!
    const gradient = ctx.createLinearGradient(0, 0, 6000, 3000)
    gradient.addColorStop(0, '#0d6efd')
    gradient.addColorStop(1, '#fd7e14')
    ctx.fillStyle = gradient
    ctx.fillRect(0, 0, 6000, 3000)
    for (let i = 0; i < 4000; i++) {
      ctx.fillStyle = `hsl(${i % 360} 70% 50%)`
      ctx.fillRect((i * 97) % 6000, (i * 53) % 3000, 40, 40)
    }
    const blob = await new Promise<Blob>((resolve) => canvas.toBlob((b) => resolve(b!), 'image/png'))
    const data = new DataTransfer()
    data.items.add(new File([blob], 'big.png', { type: 'image/png' }))
    el.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }))
  })
  const answer = await (await uploaded).json()
  expect(answer.data.imagePath).toMatch(/\.jpg$/)
  const jpeg = Buffer.from(await (await request.get(`${SERVICE}${answer.data.imagePath}`)).body())
  expect(jpegSize(jpeg)).toEqual({ width: 2048, height: 1024 })
  await expect(page.getByText('图片粘贴成功')).toBeVisible()
  await expect(area(page).locator('[data-image-container="true"] .image-wrapper img[data-scale="75"]')).toHaveCount(1)
})

test('a preset copies as "（副本）", closing asks first, and no-break spaces alone are refused', async ({ page, request }) => {
  await openDiary(page, request)
  const posts = requestsTo(page, 'POST', '/review-templates')
  await page.getByTestId('review-templates').click()
  await page.getByTestId('template-panel').getByRole('button', { name: '模板管理' }).click()
  const manager = page.getByTestId('template-manager')
  await manager.getByRole('button', { name: '总结今日' }).click()
  await expect(manager.getByTestId('template-name')).toHaveValue('总结今日（副本）')
  await expect(manager.getByTestId('template-dirty')).toBeVisible()

  const asked: string[] = []
  page.once('dialog', (d) => (asked.push(d.message()), d.dismiss()))
  await manager.getByRole('button', { name: '取消' }).click()
  expect(asked).toEqual(['模板修改尚未保存，确定放弃吗？'])
  await expect(manager).toBeVisible()

  await manager.getByTestId('template-content').evaluate((el) => {
    el.innerHTML = '&nbsp; \u00a0&nbsp;'
    el.dispatchEvent(new Event('input', { bubbles: true }))
  })
  await manager.getByRole('button', { name: '保存模板' }).click()
  await expect(page.getByText('请输入模板内容')).toBeVisible()
  expect(posts).toHaveLength(0)
})

test('the AI summary needs records, appends after a line break, and a cancelled preview frees the button', async ({ page, request }) => {
  const token = await openDiary(page, request)
  const aiCalls = requestsTo(page, 'POST', '/ai/generate-daily-summary')
  const button = page.getByTestId('review-ai-summary')
  await button.click()
  await expect(page.getByText('当天暂无时间记录，无法生成AI总结')).toBeVisible()
  expect(aiCalls).toHaveLength(0)

  const made = await request.post(`${SERVICE}/api/records`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { startTime: `${DAY}T09:00:00+08:00`, endTime: `${DAY}T10:00:00+08:00`, content: '读书' },
  })
  expect(made.status()).toBe(201)
  await setArea(page, '<p>旧内容</p>')
  await button.click()
  const preview = page.getByTestId('ai-preview')
  await expect(preview).toContainText('编辑器中已有内容')
  await preview.getByRole('button', { name: '追加到末尾' }).click()
  const html = await area(page).innerHTML()
  expect(html.startsWith('<p>旧内容</p><br><p>2025-03-05 共记录 1 项活动。</p>')).toBe(true)
  expect(html).toContain('<p>09:00-10:00 读书</p>')

  await button.click()
  await preview.getByRole('button', { name: '取消' }).click()
  await expect(preview).toBeHidden()
  await expect(button).toBeEnabled()
  expect(await area(page).innerHTML()).toBe(html)
})

test('a voice review of 19 characters cannot finish, of 20 it can, and is organised into the editor', async ({ page, request }) => {
  await page.addInitScript(() => {
    class FakeRecognition {
      static current: FakeRecognition | null = null
      lang = ''
      continuous = false
      interimResults = false
      maxAlternatives = 0
      onresult: ((e: unknown) => void) | null = null
      onerror: ((e: unknown) => void) | null = null
      onend: (() => void) | null = null
      start() { FakeRecognition.current = this }
      stop() { FakeRecognition.current = null }
    }
    Object.assign(window, {
      SpeechRecognition: FakeRecognition,
      speak(text: string, isFinal: boolean) {
        const result = Object.assign([{ transcript: text }], { isFinal })
        FakeRecognition.current?.onresult?.({ resultIndex: 0, results: [result] })
      },
    })
  })
  await openDiary(page, request)
  await page.getByTestId('review-voice').click()
  const recorder = page.getByTestId('voice-recorder')
  await recorder.getByRole('button', { name: '开始录音' }).click()
  const nineteen = '今天完成了编辑器的开发工作并且写好了测'
  await page.evaluate((text) => (window as unknown as { speak: (t: string, f: boolean) => void }).speak(text, false), nineteen)
  await expect(recorder).toContainText('已识别 19 字')
  await expect(recorder.getByTestId('voice-finish')).toBeDisabled()
  await page.evaluate((text) => (window as unknown as { speak: (t: string, f: boolean) => void }).speak(text, true), `${nineteen}试`)
  await expect(recorder.getByTestId('voice-finish')).toBeEnabled()
  await recorder.getByTestId('voice-finish').click()
  const preview = page.getByTestId('ai-preview')
  await expect(preview).toContainText('请预览AI整理后的内容：')
  await preview.getByRole('button', { name: '替换全文' }).click()
  await expect(page.getByText(/^语音复盘整理成功！20字 → \d+字$/)).toBeVisible()
  await expect(area(page)).toContainText(`${nineteen}试。`)
})

test('the image card downloads as a 1080 px wide PNG named after the day', async ({ page, request }) => {
  await openDiary(page, request)
  await setArea(page, '<p>春天来了</p><p>写一张卡片</p>')
  await page.getByTestId('archive-save').click()
  await page.getByTestId('review-export').click()
  const download = page.waitForEvent('download')
  await page.getByTestId('diary-card-download').click()
  const file = await download
  expect(file.suggestedFilename()).toBe('溪笺_20250305.png')
  const png = await readFile((await file.path())!)
  expect(png.subarray(1, 4).toString('latin1')).toBe('PNG')
  expect(png.readUInt32BE(16)).toBe(1080)
  expect(png.readUInt32BE(20)).toBeGreaterThanOrEqual(1920)
})

/** Width and height from a JPEG's start-of-frame segment. */
function jpegSize(jpeg: Buffer): { width: number; height: number } | null {
  let at = 2
  while (at + 9 < jpeg.length) {
    if (jpeg[at] !== 0xff) return null
    const marker = jpeg[at + 1]!
    const length = jpeg.readUInt16BE(at + 2)
    if (marker >= 0xc0 && marker <= 0xcf && ![0xc4, 0xc8, 0xcc].includes(marker)) {
      return { height: jpeg.readUInt16BE(at + 5), width: jpeg.readUInt16BE(at + 7) }
    }
    at += 2 + length
  }
  return null
}
