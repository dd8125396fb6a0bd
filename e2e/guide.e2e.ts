// The getting-started guide alone and inside a host frame, with its slide inputs and the record demonstration.
import { writeFileSync } from 'node:fs'
import { createServer } from 'node:http'
import type { AddressInfo } from 'node:net'
import { expect, test, type Frame, type Page } from '@playwright/test'

const ORIGIN = 'http://localhost:4173'
const TYPED = 250 + 27 * 65  // the end of typing the sample line

const HOST = `<!doctype html><html><body>
<iframe name="guide" src="${ORIGIN}/guide.html" style="width:1000px;height:700px"></iframe>
<iframe name="other" src="about:blank"></iframe>
<script>
  window.received = []
  addEventListener('message', (event) => {
    if (event.source === frames.guide) received.push(event.data)
  })
</script></body></html>`

async function host(page: Page, origin = ORIGIN): Promise<Frame> {
  if (origin === ORIGIN) await page.route(`${origin}/guide-host.html`, (route) => route.fulfill({ contentType: 'text/html', body: HOST }))
  await page.goto(`${origin}/guide-host.html`)
  const frame = page.frame({ name: 'guide' })!
  await expect(frame.locator('#counter')).toHaveText('1 / 3')
  return frame
}

function received(page: Page) {
  return page.evaluate(() => (window as unknown as { received: unknown[] }).received)
}

/** Posts an init to any origin and waits until the guide has heard it: it must stay on its first slide. */
async function expectInitIgnored(page: Page, guide: Frame) {
  await guide.evaluate(() => {
    (window as unknown as { heard: number }).heard = 0
    addEventListener('message', () => { (window as unknown as { heard: number }).heard += 1 })
  })
  await page.evaluate(() => {
    (window.frames as unknown as { guide: Window }).guide.postMessage({ type: 'velquora-guide:init', section: 'analytics' }, '*')
  })
  await expect.poll(() => guide.evaluate(() => (window as unknown as { heard: number }).heard)).toBe(1)
  await expect(guide.locator('#counter')).toHaveText('1 / 3')
}

function init(page: Page, section: string) {
  return page.evaluate((section) => {
    (window.frames as unknown as { guide: Window }).guide.postMessage({ type: 'velquora-guide:init', section }, location.origin)
  }, section)
}

test.describe('inside a host frame', () => {
  test('posts nothing before init, then follows init and reports the slide it shows', async ({ page }) => {
    const guide = await host(page)
    await guide.getByRole('button', { name: '下一页' }).click()
    await guide.getByRole('button', { name: '下一页' }).click()
    await guide.getByRole('link', { name: '开始我的第一条记录' }).click()
    await expect(guide.locator('#counter')).toHaveText('3 / 3')
    expect(guide.url()).toBe(`${ORIGIN}/guide.html`)
    expect(await received(page)).toEqual([])

    await init(page, 'analytics')
    await expect(guide.locator('#counter')).toHaveText('2 / 3')
    await expect.poll(() => received(page)).toEqual([{ type: 'velquora-guide:progress', section: 'feedback' }])

    await init(page, 'no-such-section')
    await expect(guide.locator('#counter')).toHaveText('1 / 3')
    await guide.getByRole('button', { name: '下一页' }).click()
    await guide.getByRole('button', { name: '下一页' }).click()
    await guide.getByRole('link', { name: '开始我的第一条记录' }).click()
    await expect.poll(() => received(page)).toEqual([
      { type: 'velquora-guide:progress', section: 'feedback' },
      { type: 'velquora-guide:progress', section: 'welcome' },
      { type: 'velquora-guide:progress', section: 'feedback' },
      { type: 'velquora-guide:progress', section: 'next' },
      { type: 'velquora-guide:navigate', target: '/app?guide=record' },
    ])
    expect(guide.url()).toBe(`${ORIGIN}/guide.html`)
  })

  test('ignores an init from another window of the same origin', async ({ page }) => {
    const guide = await host(page)
    await page.frame({ name: 'other' })!.evaluate(() => {
      (parent.frames as unknown as { guide: Window }).guide.postMessage({ type: 'velquora-guide:init', section: 'analytics' }, parent.location.origin)
    })
    await init(page, 'next')
    await expect.poll(() => received(page)).toEqual([{ type: 'velquora-guide:progress', section: 'next' }])
    await expect(guide.locator('#counter')).toHaveText('3 / 3')
  })

  test('ignores an init from a host on another origin', async ({ page }) => {
    // A real second loopback server: the browser will not frame a loopback page in a document it never fetched.
    const server = createServer((_request, response) => response.writeHead(200, { 'content-type': 'text/html' }).end(HOST))
    await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve))
    try {
      const guide = await host(page, `http://127.0.0.1:${(server.address() as AddressInfo).port}`)
      await expectInitIgnored(page, guide)
    } finally {
      server.close()
    }
  })

  test('framed from a local file, accepts no init, posts nothing and only explains its link', async ({ page }) => {
    // A file's origin is opaque: the guide can address no parent, so it stays on its own.
    const guideFile = new URL('../.desktop-build/dist/guide.html', import.meta.url).href
    const hostFile = test.info().outputPath('guide-host.html')
    writeFileSync(hostFile, HOST.replace(`${ORIGIN}/guide.html`, guideFile))
    const alerts: string[] = []
    page.on('dialog', (dialog) => {
      alerts.push(dialog.message())
      void dialog.dismiss()
    })
    await page.goto(`file://${hostFile}`)
    const guide = page.frame({ name: 'guide' })!
    await expect(guide.locator('#counter')).toHaveText('1 / 3')
    await expectInitIgnored(page, guide)

    await guide.getByRole('button', { name: '下一页' }).click()
    await guide.getByRole('button', { name: '下一页' }).click()
    await guide.getByRole('link', { name: '开始我的第一条记录' }).click()
    await expect.poll(() => alerts).toEqual(['请在溪笺网页版中打开对应功能；这个文件可独立用于阅读指南。'])
    expect(guide.url()).toBe(guideFile)
    expect(await received(page)).toEqual([])
  })
})

test.describe('standalone', () => {
  test('opened from a file, the app link only explains where it works', async ({ page }) => {
    const file = new URL('../.desktop-build/dist/guide.html', import.meta.url)
    await page.goto(`${file.href}#next`)
    const alerts: string[] = []
    page.on('dialog', (dialog) => {
      alerts.push(dialog.message())
      void dialog.dismiss()
    })
    await page.getByRole('link', { name: '开始我的第一条记录' }).click()
    await expect.poll(() => alerts).toEqual(['请在溪笺网页版中打开对应功能；这个文件可独立用于阅读指南。'])
    expect(page.url()).toBe(`${file.href}#next`)
  })

  test('opens the slide an earlier section name in the fragment names', async ({ page }) => {
    await page.goto('/guide.html#diary')
    await expect(page.locator('#counter')).toHaveText('3 / 3')
    await expect(page.getByRole('link', { name: '开始我的第一条记录' })).toHaveAttribute('href', '/app?guide=record')
  })

  test('turns with keys, but not with Ctrl, Meta or Alt, nor with Space on a button', async ({ page }) => {
    await page.goto('/guide.html')
    const counter = page.locator('#counter')
    for (const key of ['Control+ArrowRight', 'Meta+ArrowRight', 'Alt+ArrowRight']) await page.keyboard.press(key)
    await page.keyboard.press('ArrowRight')
    await expect(counter).toHaveText('2 / 3')
    await page.keyboard.press('End')
    await expect(counter).toHaveText('3 / 3')
    await page.keyboard.press('Home')
    await expect(counter).toHaveText('1 / 3')
    await page.keyboard.press(' ')
    await expect(counter).toHaveText('2 / 3')
    // Space on the previous button presses it and nothing more.
    await page.getByRole('button', { name: '上一页' }).focus()
    await page.keyboard.press(' ')
    await expect(counter).toHaveText('1 / 3')
    await expect(page.locator('#announcer')).toHaveText('记一条：手机与电脑输入演示')
  })

  test('turns with a long enough wheel turn, once per 500 ms, never over content that scrolls', async ({ page }) => {
    await page.clock.install()
    await page.setViewportSize({ width: 1600, height: 2400 })
    await page.goto('/guide.html')
    await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000))
    await page.evaluate(() => {
      (window as unknown as { wheels: number }).wheels = 0
      addEventListener('wheel', () => { (window as unknown as { wheels: number }).wheels += 1 })
    })
    const counter = page.locator('#counter')
    let wheels = 0
    const wheel = async (dy: number) => {
      await page.mouse.move(300, 200)
      await page.mouse.wheel(0, dy)
      wheels += 1
      await expect.poll(() => page.evaluate(() => (window as unknown as { wheels: number }).wheels)).toBe(wheels)
    }
    await wheel(31)
    await expect(counter).toHaveText('1 / 3')
    await wheel(100)
    await expect(counter).toHaveText('2 / 3')
    await wheel(100)
    await expect(counter).toHaveText('2 / 3')
    await page.clock.runFor(500)
    await wheel(-100)
    await expect(counter).toHaveText('1 / 3')

    await page.setViewportSize({ width: 1000, height: 500 })
    await page.keyboard.press('ArrowRight')
    await expect(counter).toHaveText('2 / 3')
    await page.clock.runFor(1000)
    await wheel(100)
    await expect(counter).toHaveText('2 / 3')
  })

  test('turns on a one-finger swipe past its thresholds', async ({ browser }) => {
    const context = await browser.newContext({ hasTouch: true })
    const page = await context.newPage()
    await page.goto('/guide.html')
    const swipe = (dx: number, dy: number, fingers = 1) => page.evaluate(({ dx, dy, fingers }) => {
      const touch = (x: number, y: number, id = 0) => new Touch({ identifier: id, target: document.body, clientX: x, clientY: y })
      const starts = Array.from({ length: fingers }, (_, id) => touch(300, 300, id))
      document.body.dispatchEvent(new TouchEvent('touchstart', { touches: starts, changedTouches: starts, bubbles: true }))
      const end = touch(300 + dx, 300 + dy)
      document.body.dispatchEvent(new TouchEvent('touchend', { touches: [], changedTouches: [end], bubbles: true }))
    }, { dx, dy, fingers })
    const counter = page.locator('#counter')
    for (const [dx, dy, fingers] of [[-60, 0, 1], [-90, 61, 1], [-120, 0, 2]] as const) {
      await swipe(dx, dy, fingers)
      await expect(counter).toHaveText('1 / 3')
    }
    await swipe(-61, 40)
    await expect(counter).toHaveText('2 / 3')
    await swipe(80, -10)
    await expect(counter).toHaveText('1 / 3')
    await context.close()
  })
})

test.describe('the record demonstration', () => {
  async function onWelcome(page: Page) {
    await page.clock.install()
    await page.goto('/guide.html#feedback')
    await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000))
    await page.getByRole('button', { name: '上一页' }).click()
    return page.locator('#demo')
  }

  test('types the line, then previews, saves and finishes on its timings', async ({ page }) => {
    const demo = await onWelcome(page)
    await page.clock.runFor(TYPED + 349)
    await expect(demo).toHaveAttribute('data-stage', 'typing')
    await expect(page.locator('#demo-desktop-input')).toHaveText('09:00-09:30 阅读产品设计章节 #学习/阅读')
    await page.clock.runFor(1)
    await expect(demo).toHaveAttribute('data-stage', 'preview')
    await expect(page.locator('#demo-desktop-preview')).toHaveText('预览：09:00–09:30 · 30分钟 · 学习/阅读')
    await page.clock.runFor(1449)
    await expect(demo).toHaveAttribute('data-stage', 'saving')
    await page.clock.runFor(1)
    await expect(demo).toHaveAttribute('data-stage', 'saved')
    await expect(page.locator('#demo-status')).toHaveText('演示完成：列表出现这条记录，时长增加30分钟。没有真实保存。')
    await expect(page.locator('#demo-ring')).toHaveAttribute('stroke-dasharray', '26 189')
    await expect(page.locator('#demo-phone-duration')).toHaveText('30分钟')
  })

  const finishers: [string, (page: Page) => Promise<unknown>][] = [
    ['leaving the slide', (page) => page.getByRole('button', { name: '下一页' }).click()],
    ['hiding the page', (page) => page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true })
      document.dispatchEvent(new Event('visibilitychange'))
    })],
    ['reducing motion', (page) => page.emulateMedia({ reducedMotion: 'reduce' })],
  ]
  for (const [name, finish] of finishers) {
    test(`finishes at once on ${name}`, async ({ page }) => {
      const demo = await onWelcome(page)
      await page.clock.runFor(500)
      await expect(demo).toHaveAttribute('data-stage', 'typing')
      await finish(page)
      await expect(demo).toHaveAttribute('data-stage', 'saved')
      await expect(page.locator('#demo-desktop-input')).toHaveText('09:00-09:30 阅读产品设计章节 #学习/阅读')
    })
  }

  test('shows the finished state from the start under reduced motion', async ({ page }) => {
    await page.emulateMedia({ reducedMotion: 'reduce' })
    await page.clock.install()
    await page.goto('/guide.html')
    await expect(page.locator('#demo')).toHaveAttribute('data-stage', 'saved')
  })
})
