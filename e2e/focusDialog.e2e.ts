import { expect, test, type APIRequestContext, type Page } from '@playwright/test'
import { clearFaults, freshAccountSession, injectFault, SERVICE, type Session } from './support/devService'
import { handOff } from './support/handOff'

const beijingToday = () => new Date(Date.now() + 8 * 3_600_000).toISOString().slice(0, 10)

interface WireRecord {
  content: string
  startTime: string
  endTime: string
  importSource?: string
}

async function api<T>(request: APIRequestContext, token: string, method: 'GET' | 'POST', path: string, data?: unknown): Promise<T> {
  const answer = await request.fetch(`${SERVICE}/api${path}`, { method, data, headers: { Authorization: `Bearer ${token}` } })
  expect(answer.ok(), await answer.text()).toBe(true)
  return (await answer.json()).data as T
}

const focusRecords = async (request: APIRequestContext, token: string) =>
  (await api<{ records: WireRecord[] }>(request, token, 'GET', '/records?limit=100')).records.filter((r) => r.importSource === 'focus_timer')

const lengthMs = (r: WireRecord) => Date.parse(r.endTime) - Date.parse(r.startTime)

const accountIdOf = async (request: APIRequestContext, s: Session) => (await api<{ user: { id: number } }>(request, s.token, 'GET', '/auth/me')).user.id

const dialog = (page: Page) => page.locator('.bv-focus-dialog')
const privacyScreen = (page: Page) => page.locator('.bv-focus-privacy')

const focusButtonOf = (page: Page, title: string) => page.getByTestId('todo-row').filter({ hasText: title }).locator('.todo-row__icon[title="开始专注"]')

/** Signs in on the todo page with one todo of today and opens the focus dialog on it. */
async function openDialogOnTodo(page: Page, request: APIRequestContext, session: Session, title: string): Promise<void> {
  await api(request, session.token, 'POST', '/todos', { title, taskDate: beijingToday(), status: 'pending' })
  await handOff(page, session.token, '/todo?view=today')
  await focusButtonOf(page, title).click()
  await expect(dialog(page)).toBeVisible()
}

/** Stops the page's clock so the session's time moves only when the test moves it. */
async function holdClock(page: Page): Promise<void> {
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000))
}

test.beforeEach(async ({ page }) => {
  await page.clock.install()
})

const endsOnTheirOwn = [
  { name: 'a 30-minute free session ends at its limit', mode: '自由计时', length: '30分钟', idle: '到 30分钟 自动记录到时间线', minutes: 30, title: '本轮专注已到上限' },
  { name: 'a 15-minute countdown ends on time', mode: '倒计时', length: '15', idle: '倒计时 15 分钟', minutes: 15, title: '专注完成' },
]

for (const c of endsOnTheirOwn) {
  test(`${c.name} as a record of exactly ${c.minutes} minutes`, async ({ page, request }) => {
    const session = await freshAccountSession(request, 'focus-limit')
    await openDialogOnTodo(page, request, session, '写方案')
    await dialog(page).getByRole('button', { name: c.mode }).click()
    await dialog(page).getByRole('button', { name: c.length, exact: true }).click()
    await expect(dialog(page)).toContainText(c.idle)
    await holdClock(page)
    await dialog(page).getByRole('button', { name: '开始专注', exact: true }).click()
    await page.clock.fastForward(c.minutes * 60_000 - 1000)
    // Elapsed in free mode, remaining in a countdown.
    await expect(dialog(page).getByTestId('focus-clock')).toHaveText(c.mode === '倒计时' ? '00:01' : `${c.minutes - 1}:59`)
    await page.clock.fastForward('10:00')
    await page.clock.resume()
    await expect(page.getByText(c.title)).toBeVisible()
    await expect(page.getByTestId('focus-summary-text')).toContainText(`本次专注 ${c.minutes} 分钟，已生成时间记录。`)
    const records = await focusRecords(request, session.token)
    expect(records.map((r) => [r.content, lengthMs(r)])).toEqual([['待办：写方案', c.minutes * 60_000]])
  })
}

test('59 seconds of work make no record, 60 seconds a record of one minute', async ({ page, request }) => {
  const session = await freshAccountSession(request, 'focus-minute')
  await openDialogOnTodo(page, request, session, '读论文')
  await holdClock(page)
  for (const seconds of [59, 60]) {
    await dialog(page).getByRole('button', { name: '开始专注', exact: true }).click()
    await page.clock.fastForward(seconds * 1000)
    await dialog(page).getByRole('button', { name: '结束并记录' }).click()
    const summary = page.getByTestId('focus-summary-text')
    await expect(summary).toContainText(seconds === 59 ? '本次专注 59 秒，不足 1 分钟，未生成时间记录。' : '本次专注 1 分钟，已生成时间记录。')
    await page.getByRole('button', { name: '好' }).click()
    expect((await focusRecords(request, session.token)).map(lengthMs)).toEqual(seconds === 59 ? [] : [60_000])
    if (seconds === 59) await focusButtonOf(page, '读论文').click()
  }
})

test('a record the service cannot take is kept, then sent exactly once after the service recovers', async ({ page, request }) => {
  const session = await freshAccountSession(request, 'focus-503')
  await openDialogOnTodo(page, request, session, '整理笔记')
  await injectFault(request, { method: 'POST', path: '/records', status: 503, token: session.token, fromPage: true })
  await holdClock(page)
  await dialog(page).getByRole('button', { name: '开始专注', exact: true }).click()
  await page.clock.fastForward('02:00')
  await dialog(page).getByRole('button', { name: '结束并记录' }).click()
  await page.clock.resume()
  await expect(page.getByText('网络异常，本次专注已暂存本地，恢复后可重试')).toBeVisible()
  const kept = () => page.evaluate(() => JSON.parse(localStorage.getItem('bv_focus_pending') ?? '[]').map((e: { content: string }) => e.content))
  expect(await kept()).toEqual(['待办：整理笔记'])
  expect(await focusRecords(request, session.token)).toEqual([])
  await clearFaults(request, session.token)
  await page.reload()
  await expect(page.getByText('已补传 1 条暂存的专注记录')).toBeVisible()
  await expect.poll(kept).toEqual([])
  await page.reload()
  await page.waitForLoadState('networkidle')
  expect((await focusRecords(request, session.token)).map((r) => [r.content, lengthMs(r)])).toEqual([['待办：整理笔记', 120_000]])
})

test('a paused session reloaded four hours later is offered with its paused minutes and nothing is saved unasked', async ({ page, request }) => {
  const session = await freshAccountSession(request, 'focus-paused')
  await openDialogOnTodo(page, request, session, '复盘项目')
  await holdClock(page)
  await dialog(page).getByRole('button', { name: '开始专注', exact: true }).click()
  await page.clock.fastForward('10:00')
  // The paused mark reads the clock moving, so let it move again.
  await page.clock.resume()
  await dialog(page).getByRole('button', { name: '暂停' }).click()
  await expect(dialog(page).getByTestId('focus-line')).toContainText('已暂停 · 累计工作 10 分钟')
  const startMs = await page.evaluate(() => JSON.parse(localStorage.getItem('bv_focus_session')!).sessionStartMs as number)
  await page.clock.fastForward('04:00:00')
  await page.reload()
  const when = new Intl.DateTimeFormat('zh-CN', { timeZone: 'Asia/Shanghai', month: 'numeric', day: 'numeric', hour: '2-digit', minute: '2-digit', hourCycle: 'h23' })
    .formatToParts(startMs)
    .reduce<Record<string, string>>((acc, p) => ({ ...acc, [p.type]: p.value }), {})
  const prompt = page.locator('.bv-focus-restore')
  await expect(prompt).toContainText('发现未结束的专注')
  await expect(prompt.getByTestId('focus-restore-line')).toHaveText(`「复盘项目」开始于 ${when.month}月${when.day}日 ${when.hour}:${when.minute}，已计时 10 分钟。`)
  await page.waitForLoadState('networkidle')
  expect(await focusRecords(request, session.token)).toEqual([])
  await prompt.getByRole('button', { name: '结束并保存' }).click()
  await expect(page.getByText('已保存 10 分钟专注记录')).toBeVisible()
  // Ten minutes and the moments the clock ran for the pause button, not the four hours after it.
  const [saved] = (await focusRecords(request, session.token)).map(lengthMs)
  expect(saved).toBeGreaterThanOrEqual(10 * 60_000)
  expect(saved).toBeLessThan(11 * 60_000)
})

test('another account\'s stored session is neither offered nor saved', async ({ page, request }) => {
  const [mine, theirs] = [await freshAccountSession(request, 'focus-mine'), await freshAccountSession(request, 'focus-theirs')]
  const theirId = await accountIdOf(request, theirs)
  // Past its 30-minute limit: the kind a start-up would save unasked, were it this account's.
  const startedMs = Date.now() - 40 * 60_000
  const snapshot = {
    accountId: theirId, todoId: null, todoTitle: '别人的专注', currentTodo: { title: '别人的专注' }, mode: 'free', customMinutes: 25,
    freeLimitMinutes: 30, phaseStartMs: startedMs, workAccMs: 0, recordedWorkMs: 0, pomodoroPhase: 'work', workCount: 0, sessionStartMs: startedMs,
  }
  await page.addInitScript((value) => {
    if (!sessionStorage.getItem('seeded')) localStorage.setItem('bv_focus_session', value)
    sessionStorage.setItem('seeded', '1')
  }, JSON.stringify(snapshot))
  await handOff(page, mine.token, '/todo?view=today')
  await page.waitForLoadState('networkidle')
  await expect(page.getByTestId('todo-view')).toBeVisible()
  await expect(page.locator('.bv-focus-restore')).toHaveCount(0)
  expect(await focusRecords(request, mine.token)).toEqual([])
  expect(await focusRecords(request, theirs.token)).toEqual([])
  expect(await page.evaluate(() => JSON.parse(localStorage.getItem('bv_focus_session')!).accountId)).toBe(theirId)
})

test('with the lock on, the privacy screen survives a reload, covers the prompt and never shows the title', async ({ page, request }) => {
  await page.addInitScript(() => localStorage.setItem('bv_focus_privacy_enabled', '1'))
  const session = await freshAccountSession(request, 'focus-lock')
  await openDialogOnTodo(page, request, session, '机密方案')
  await dialog(page).getByRole('button', { name: '开始专注', exact: true }).click()
  await expect(privacyScreen(page)).toBeVisible()
  await expect(dialog(page)).toHaveCount(0)
  await expect(privacyScreen(page).getByTestId('privacy-state')).toHaveText('自由专注中')
  await expect(privacyScreen(page)).toContainText('专注任务、标签和页面内容不会显示')
  // Its heading reads light on the dark screen, whatever the page's theme does to headings.
  const screenInk = await privacyScreen(page).evaluate((el) => getComputedStyle(el).color)
  await expect(privacyScreen(page).getByRole('heading', { name: '当前内容已隐藏' })).toHaveCSS('color', screenInk)
  await expect(privacyScreen(page)).not.toContainText('机密方案')
  await page.reload()
  await expect(privacyScreen(page)).toBeVisible()
  await expect(privacyScreen(page).getByTestId('privacy-state')).toHaveText('发现未结束的专注')
  await expect(privacyScreen(page)).toContainText('上次专注内容已隐藏，验证退出码后可处理恢复记录')
  await expect(privacyScreen(page)).not.toContainText('机密方案')
  await expect(page.locator('.bv-focus-restore')).toHaveCount(0)
  // The screen is what the middle of the window shows.
  expect(await page.evaluate(() => !!document.elementFromPoint(innerWidth / 2, innerHeight / 2)?.closest('.bv-focus-privacy'))).toBe(true)
  // The keyboard stays among the screen's own controls, both ways round.
  const focused = () => page.evaluate(() => (document.activeElement?.closest('.bv-focus-privacy') ? document.activeElement.textContent?.trim() : 'outside'))
  const controls = (await privacyScreen(page).getByRole('button').allTextContents()).map((t) => t.trim())
  expect(await focused()).toBe(controls[0])
  await page.keyboard.press('Shift+Tab')
  expect(await focused()).toBe(controls[controls.length - 1])
  for (const _ of controls) await page.keyboard.press('Tab')
  expect(await focused()).toBe(controls[controls.length - 1])
  await privacyScreen(page).getByRole('button', { name: '退出隐私屏' }).click()
  await expect(page.locator('.bv-focus-restore').getByTestId('focus-restore-line')).toContainText('「此前的专注」开始于')
})

test('starting a pomodoro makes no sound; its first phase change plays one', async ({ page, request }) => {
  await page.addInitScript(() => {
    const counted = window as unknown as { alertsPlayed: number }
    counted.alertsPlayed = 0
    class CountingContext {
      state = 'running'
      sampleRate = 48_000
      destination = {}
      resume = () => Promise.resolve()
      close = () => Promise.resolve()
      createBuffer = (_channels: number, length: number) => ({ length, getChannelData: () => new Float32Array(length) })
      createBufferSource() {
        const source = {
          buffer: null as { length: number } | null,
          onended: null,
          connect() {},
          disconnect() {},
          stop() {},
          // The unlock plays one silent sample; an alert is longer.
          start: () => void (source.buffer && source.buffer.length > 1 && counted.alertsPlayed++),
        }
        return source
      }
    }
    Object.assign(window, { AudioContext: CountingContext })
  })
  const session = await freshAccountSession(request, 'focus-sound')
  await openDialogOnTodo(page, request, session, '背单词')
  await dialog(page).getByRole('button', { name: '番茄钟' }).click()
  await holdClock(page)
  await dialog(page).getByRole('button', { name: '开始专注', exact: true }).click()
  await page.clock.runFor(2_000)
  const played = () => page.evaluate(() => (window as unknown as { alertsPlayed: number }).alertsPlayed)
  expect(await played()).toBe(0)
  await page.clock.fastForward('25:00')
  await expect.poll(played).toBe(1)
  await expect(dialog(page)).toContainText('短休息')
  await page.clock.resume()
  await expect(page.getByText('本轮 25 分钟番茄专注已自动记录')).toBeVisible()
  expect((await focusRecords(request, session.token)).map(lengthMs)).toEqual([25 * 60_000])
})
