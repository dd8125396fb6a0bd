// The inbox's 选择日期 in the real app. WebKitGTK's date popover stays open and reports every day it passes
// through (a month arrow too) as a change, so the desktop app asks for the day in the inbox's date dialog:
// days clicked in its field assign nothing until the dialog is confirmed, and a day before today is refused.
import assert from 'node:assert/strict'
import { test } from 'node:test'

import { launch, productShell, sleep, waitFor } from './harness.mjs'
import { SERVICE, clickAt, demoToken, pressUntilSent, requests, run, signInByMail, startDevService } from './product_session.mjs'

// Window coordinates of the 1280x800 main window, the menubar included.
const SIDEBAR_TODO = [40, 201]
const INBOX_TAB = [218, 200]
const PICK_DATE = [735, 356]  // on the only inbox row
const DIALOG_TITLE = [486, 384]
const DATE_FIELD = [527, 419]
const ERROR_LINE = 12  // the dialog's refusal moves its field up by this much
// The calendar of the field's popover: the first cell (Sunday of the first row) and the cell pitch.
const FIRST_CELL = [473, 504]
const CELL = [28, 17]

const DAY_MS = 86_400_000
const localDay = (ms) => {
  const d = new Date(ms)
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`
}
/** The popover's cell of `day` while it shows the month of `shown` (six weeks from the Sunday before the 1st). */
function cellOf(day, shown, shiftUp = 0) {
  const first = new Date(`${shown.slice(0, 7)}-01T12:00:00Z`)
  const index = first.getUTCDay() + Math.round((Date.parse(`${day}T12:00:00Z`) - first.getTime()) / DAY_MS)
  return [FIRST_CELL[0] + CELL[0] * (index % 7), FIRST_CELL[1] - shiftUp + CELL[1] * Math.floor(index / 7)]
}

test('选择日期 assigns an inbox todo only to the day confirmed in the dialog, never to an earlier one', { timeout: 58000 }, async (t) => {
  const service = startDevService()
  t.after(() => service.stop())
  await service.ready()
  const token = await demoToken()
  const call = (path, init = {}) => fetch(`${SERVICE}${path}`, {
    ...init, headers: { 'Content-Type': 'application/json', Authorization: `Bearer ${token}` },
  }).then((r) => r.json())
  const todo = (await call('/api/todos', { method: 'POST', body: JSON.stringify({ title: '待定日期', taskDate: null }) })).data
  const writes = async () => (await requests()).filter((r) => r.method === 'PUT' && r.url === `/api/todos/${todo.id}`)
  // The calendar works in the machine's days, the demo user in Beijing's: yesterday here is before the
  // user's today, tomorrow here is not.
  const now = Date.now()
  const [today, yesterday, tomorrow] = [localDay(now), localDay(now - DAY_MS), localDay(now + DAY_MS)]

  const app = launch(productShell)
  t.after(() => app.stop())
  const main = await signInByMail(app)
  await pressUntilSent(() => clickAt(main.id, SIDEBAR_TODO), 'GET', '/api/todos')
  await sleep(1500)
  await pressUntilSent(() => clickAt(main.id, INBOX_TAB), 'GET', '/api/todos', (r) => r.url.includes('taskDate=null'))
  await sleep(1500)
  await clickAt(main.id, PICK_DATE)
  await sleep(1000)

  // An empty field's calendar shows this month; a click outside closes it.
  await clickAt(main.id, DATE_FIELD)
  await sleep(800)
  await clickAt(main.id, cellOf(yesterday, today))
  await clickAt(main.id, DIALOG_TITLE)
  await run('xdotool', ['key', 'Return'])
  await sleep(1500)
  assert.deepEqual(await writes(), [], 'a day before today is refused')

  // The calendar now shows yesterday's month; two days on is tomorrow.
  await clickAt(main.id, [DATE_FIELD[0], DATE_FIELD[1] - ERROR_LINE])
  await sleep(800)
  await clickAt(main.id, cellOf(tomorrow, yesterday, ERROR_LINE))
  await clickAt(main.id, DIALOG_TITLE)
  await sleep(1000)
  assert.deepEqual(await writes(), [], 'a day clicked in the calendar is assigned only once confirmed')
  await run('xdotool', ['key', 'Return'])
  await waitFor('the assignment', async () => (await writes()).length > 0, 10000)
  await sleep(1000)
  assert.equal((await writes()).length, 1)
  const onDay = (await call(`/api/todos?taskDate=${tomorrow}`)).data
  assert.deepEqual(onDay.map((x) => x.id), [todo.id])
})
