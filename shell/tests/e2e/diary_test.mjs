// The journal page in the real app: Ctrl+S reaches the page's editor (the menu takes no such key) and the
// Markdown mode, loaded on demand from the embedded files, renders what is typed into the saved review.
import assert from 'node:assert/strict'
import { test } from 'node:test'

import { launch, productShell, sleep } from './harness.mjs'
import { SERVICE, clickAt, demoToken, pressUntilSent, run, signInByMail, startDevService, type } from './product_session.mjs'

// Window coordinates of the 1280x800 main window, the menubar included.
const SIDEBAR_DIARY = [40, 241]
const FULL_EDITOR = [755, 589]
const EDIT_BUTTON = [886, 325]
const MARKDOWN_SWITCH = [1177, 322]
const MARKDOWN_TEXT = [600, 460]


const reviewPath = (r) => /^\/api\/daily-reviews\/\d{4}-\d{2}-\d{2}$/.test(r.url.split('?')[0])

test('Ctrl+S saves the day\'s review on the journal page and Markdown mode renders', { timeout: 58000 }, async (t) => {
  const service = startDevService()
  t.after(() => service.stop())
  await service.ready()
  const app = launch(productShell)
  t.after(() => app.stop())
  const main = await signInByMail(app)

  await pressUntilSent(() => clickAt(main.id, SIDEBAR_DIARY), 'GET', '', (r) => r.url.startsWith('/api/daily-reviews/range/'))
  await sleep(1500)
  // Today's full editor reads the day first; a day without a review opens straight into editing, the area focused.
  const opened = await pressUntilSent(() => clickAt(main.id, FULL_EDITOR), 'GET', '', reviewPath)
  const path = opened.url.split('?')[0]
  assert.equal(opened.status, 404, 'a new day has no review yet')
  await sleep(1500)
  await type('shell review')
  const first = await pressUntilSent(() => run('xdotool', ['key', 'ctrl+s']), 'PUT', path)
  assert.equal(first.status, 200)
  await sleep(1000)
  await clickAt(main.id, EDIT_BUTTON)
  await sleep(1500)
  await clickAt(main.id, MARKDOWN_SWITCH)
  await sleep(2500)  // the Markdown editor loads on the first switch
  await clickAt(main.id, MARKDOWN_TEXT)
  await run('xdotool', ['key', 'ctrl+End'])
  await type(' **bold**')
  await sleep(800)
  const second = await pressUntilSent(() => run('xdotool', ['key', 'ctrl+s']), 'PUT', path, (r) => r.time !== first.time)
  assert.equal(second.status, 200)
  const saved = await (await fetch(`${SERVICE}${path}`, { headers: { Authorization: `Bearer ${await demoToken()}` } })).json()
  assert.match(saved.data.content, /<strong>bold<\/strong>/)
})
