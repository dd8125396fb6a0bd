import { expect, test, type Page } from '@playwright/test'
import { freshAccountSession, SERVICE } from './support/devService'
import { handOff } from './support/handOff'

test.use({ timezoneId: 'Asia/Shanghai' })

const PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=', 'base64')
const png = (name: string, buffer: Buffer = PNG) => ({ name, mimeType: 'image/png', buffer })
const today = () => new Date().toLocaleDateString('sv-SE', { timeZone: 'Asia/Shanghai' })

/** The width and height a JPEG's first start-of-frame marker names. */
function jpegSize(bytes: Buffer): { width: number; height: number } | null {
  for (let i = 2; i < bytes.length - 9; ) {
    if (bytes[i] !== 0xff) return null
    const marker = bytes[i + 1]!
    if (marker >= 0xc0 && marker <= 0xc3) return { height: bytes.readUInt16BE(i + 5), width: bytes.readUInt16BE(i + 7) }
    i += 2 + bytes.readUInt16BE(i + 2)
  }
  return null
}

async function bigPng(page: Page): Promise<Buffer> {
  const data = await page.evaluate(async () => {
    const canvas = document.createElement('canvas')
    canvas.width = 6000
    canvas.height = 3000
    const ctx = canvas.getContext('2d')!
    for (let x = 0; x < 6000; x += 40) {
      ctx.fillStyle = `hsl(${x % 360}, 70%, ${30 + ((x / 40) % 40)}%)`
      ctx.fillRect(x, 0, 40, 3000)
    }
    return canvas.toDataURL('image/png')
  })
  return Buffer.from(data.split(',')[1]!, 'base64')
}

test('a seventh image is refused; a 6000×3000 PNG goes up as a JPEG within 2048 px', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'quick')
  await handOff(page, token, '/app')
  const uploads: string[] = []
  page.on('response', async (res) => {
    if (res.request().method() === 'POST' && new URL(res.url()).pathname === '/api/upload/image') uploads.push((await res.json()).data.imagePath)
  })
  const files = page.getByTestId('memo-image-files')
  await files.setInputFiles([png('big.png', await bigPng(page))])
  await expect.poll(() => uploads.length).toBe(1)
  // What the service stored is what was sent.
  const stored = await request.get(`${SERVICE}${uploads[0]}`)
  expect(stored.headers()['content-type']).toBe('image/jpeg')
  expect(jpegSize(Buffer.from(await stored.body()))).toEqual({ width: 2048, height: 1024 })

  await files.setInputFiles(Array.from({ length: 6 }, (_, i) => png(`p${i}.png`)))
  await expect(page.getByText('每个事件组最多只能上传6张图片')).toBeVisible()
  await expect.poll(() => uploads.length).toBe(6)
  await expect(page.getByRole('button', { name: '添加图片' })).toBeDisabled()
})

test('a todo chosen as the link is saved with the record', async ({ page, request }) => {
  const { token } = await freshAccountSession(request, 'quick')
  const made = await request.post(`${SERVICE}/api/todos`, {
    headers: { Authorization: `Bearer ${token}` }, data: { title: '写周报', status: 'pending', taskDate: today() },
  })
  const todoId = (await made.json()).data.id
  await handOff(page, token, '/app')
  await page.getByTestId('memo-linked-todo').selectOption({ label: '写周报' })
  const input = page.getByTestId('memo-input')
  await input.fill('00:05-00:35 写周报初稿')
  const saved = page.waitForRequest((req) => req.method() === 'POST' && /\/api\/records(\/batch)?$/.test(new URL(req.url()).pathname))
  await input.press('Enter')
  const sent = JSON.stringify((await saved).postDataJSON())
  expect(sent).toContain(`"todoId":${todoId}`)
})
