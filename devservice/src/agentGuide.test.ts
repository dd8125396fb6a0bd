import { readFileSync } from 'node:fs'
import { describe, expect, it } from 'vitest'
import { AGENT_REQUESTS_PER_WINDOW } from './agentAccess'
import { digest } from './secrets'
import { type Answer, HOST, type TestApp, makeApp } from './testApp'

// The agent guide that the app ships, played here step by step as an agent following it would.
const GUIDE = readFileSync(new URL('../../web/public/images/agent-skill/SKILL.md', import.meta.url), 'utf8')
const TODAY = '2025-03-12'

async function agent() {
  const t = makeApp()
  const made = await t.call('POST', '/api/tokens', { token: t.demoToken, body: { name: 'agent' } })
  const token: string = made.body.data.token
  const call = (method: Method, url: string, body?: unknown) => t.call(method, `/api${url}`, { token, body })
  return { t, token, call }
}

const escapeWords = (text: string) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')

async function appendToReview(call: Awaited<ReturnType<typeof agent>>['call'], date: string, words: string) {
  const read = await call('GET', `/daily-reviews/${date}`)
  const existing = read.status === 200 ? read.body.data.content : ''
  return call('PUT', `/daily-reviews/${date}`, { content: `${existing}<p>${escapeWords(words)}</p>` })
}

function inboxCategories(t: TestApp, token: string, data: unknown[]) {
  return t.app.inject({
    method: 'POST', url: '/__dev/faults', headers: { host: HOST },
    payload: { method: 'GET', path: '/inbox-categories', token, status: 200, body: { success: true, data } },
  })
}

type Method = 'GET' | 'POST' | 'PUT'

interface GuideOperation {
  heading: string
  requests: Array<{ method: Method; path: string }>
  bodies: Array<Record<string, unknown>>
}

/** The guide's operations as an agent reads them: each heading's requests and JSON examples, in order. */
function guideOperations(text: string): GuideOperation[] {
  return text.split(/^### /m).slice(1).map((part) => {
    const section = part.split(/^## /m)[0]!
    return {
      heading: section.split('\n', 1)[0]!,
      requests: [...section.matchAll(/`(GET|POST|PUT) (\/[^`\s]*)`/g)].map((m) => ({ method: m[1] as Method, path: m[2]! })),
      bodies: [...section.matchAll(/```json\n([\s\S]*?)```/g)].map((m) => JSON.parse(m[1]!)),
    }
  })
}

describe('the agent guide', () => {
  it('documents every operation with its requests', () => {
    for (const line of [
      'POST /records', 'GET /daily-reviews/{date}', 'PUT /daily-reviews/{date}', 'POST /todos', 'GET /inbox-categories',
      'GET /todos?taskDate=2026-07-26', 'GET /todos?taskDate=null', 'GET /records?date=', 'GET /weekly-journals/{monday}',
      'PUT /weekly-journals/{monday}', 'GET /weekly-journals/{monday}/facts', 'GET /records/tags', 'BREVANA_TOKEN', 'LOCKED',
    ]) expect(GUIDE).toContain(line)
  })

  it('answers every request of the guide, sent as written with its examples, as the guide says', async () => {
    const { call } = await agent()
    const operations = guideOperations(GUIDE)
    expect(operations.map((op) => op.heading.split('.', 1)[0])).toEqual(['1', '2', '3', '4', '5', '6', '7', '8', '9'])
    // The examples' day, 26 July 2026, is a Sunday: its week starts on Monday the 20th.
    const fill = (path: string) => path.replace('{date}', '2026-07-26').replace('{monday}', '2026-07-20')
    const answers: Answer[][] = []
    for (const op of operations) {
      const bodies = [...op.bodies]
      const seen: Answer[] = []
      for (const { method, path } of op.requests) seen.push(await call(method, fill(path), method === 'GET' ? undefined : bodies.shift()))
      expect(bodies, op.heading).toEqual([])
      answers.push(seen)
    }
    expect(answers.map((seen) => seen.map((answer) => answer.status))).toEqual([
      [201], [404, 200], [201], [200, 201], [200], [200, 200], [200], [404, 200, 200], [200],
    ])

    const [, review, , inboxEntry, day, inbox, statistics, journal, tags] = answers.map((seen) => seen.at(-1)!.body.data)
    expect(review).toMatchObject({ content: operations[1]!.bodies[0]!.content, wordCount: expect.any(Number) })
    expect(inboxEntry).toMatchObject({ title: '研究新框架', categoryId: 3, taskDate: null })
    expect(day.map((todo: { title: string }) => todo.title)).toEqual(['写周报'])
    expect(inbox.map((todo: { title: string }) => todo.title)).toEqual(['研究新框架'])
    expect(statistics.records.map((record: { content: string }) => record.content)).toEqual(['写代码'])
    expect(statistics.pagination.pages).toBe(1)
    expect(journal).toMatchObject(operations[7]!.bodies[0]!)
    expect(tags.all).toContain('工作/项目A/写代码')
  })

  it('records a tag path as the app stores it, and lists it back as a path', async () => {
    const { call } = await agent()
    const made = await call('POST', '/records', {
      content: '写代码', startTime: `${TODAY}T09:00:00+08:00`, endTime: `${TODAY}T11:00:00+08:00`, tags: ['工作'],
      hierarchicalTags: [{ primary: '工作', secondary: '项目A', tertiary: '写代码', full: '工作/项目A/写代码' }],
    })
    expect(made.status).toBe(201)
    const tags = await call('GET', '/records/tags')
    expect(tags.body.data.all).toContain('工作/项目A/写代码')
    expect(tags.body.data.all).not.toContain('项目A')
  })

  it('appends to the day review twice, keeping both paragraphs in order and the words literal', async () => {
    const { call } = await agent()
    await appendToReview(call, TODAY, '上午状态不错')
    const second = await appendToReview(call, TODAY, '修好了 <b> & 提交')
    expect(second.status).toBe(200)
    expect(second.body.data.content).toBe('<p>上午状态不错</p><p>修好了 &lt;b&gt; &amp; 提交</p>')
  })

  it.each([
    [[], 0],
    [[{ id: 7, name: '想法' }], 1],
    [[{ id: 7, name: '想法' }, { id: 8, name: '稍后' }], 'ask'],
  ])('adds to an inbox of %j categories as the guide says', async (categories, outcome) => {
    const { t, token, call } = await agent()
    await inboxCategories(t, token, categories)
    const read = await call('GET', '/inbox-categories')
    const list = read.body.data as Array<{ id: number }>
    if (list.length !== 1) {
      // None: the user makes one first. Several: the user chooses. Nothing is created either way.
      expect(list.length === 0 ? 0 : 'ask').toBe(outcome)
      return
    }
    const made = await call('POST', '/todos', { title: '研究新框架', status: 'pending', categoryId: list[0]!.id })
    expect(made.status).toBe(201)
    expect(made.body.data).toMatchObject({ categoryId: 7, taskDate: null })
  })

  it('lists the inbox without dated, completed or cancelled items', async () => {
    const { t, call } = await agent()
    await call('POST', '/todos', { title: '收集箱里的', status: 'pending', categoryId: 1 })
    await call('POST', '/todos', { title: '有日期的', status: 'pending', taskDate: TODAY })
    const done = await call('POST', '/todos', { title: '做完的', status: 'pending', categoryId: 1 })
    // Completing happens in the app, with a session.
    await t.call('PUT', `/api/todos/${done.body.data.id}`, { token: t.demoToken, body: { status: 'completed' } })
    const inbox = (await call('GET', '/todos?taskDate=null')).body.data as Array<{ title: string; status: string; taskDate: string | null }>
    expect(inbox.every((todo) => todo.taskDate === null)).toBe(true)
    const shown = inbox.filter((todo) => todo.status === 'pending' || todo.status === 'in-progress').map((todo) => todo.title)
    expect(shown).toContain('收集箱里的')
    expect(shown).not.toContain('有日期的')
    expect(shown).not.toContain('做完的')
    const day = (await call('GET', `/todos?taskDate=${TODAY}`)).body.data as Array<{ title: string }>
    expect(day.map((todo) => todo.title)).toEqual(['有日期的'])
  })

  it("counts only that day's records, reading every page", async () => {
    const { t, call } = await agent()
    for (let h = 0; h < 3; h++) {
      await call('POST', '/records', { content: `第${h}段`, startTime: `${TODAY}T0${h}:00:00+08:00`, endTime: `${TODAY}T0${h}:30:00+08:00` })
    }
    await call('POST', '/records', { content: '第二天', startTime: '2025-03-13T00:30:00+08:00', endTime: '2025-03-13T01:00:00+08:00' })
    const seen: string[] = []
    for (let page = 1, pages = 1; page <= pages; page++) {
      const answer = await call('GET', `/records?date=${TODAY}&limit=2&page=${page}`)
      pages = answer.body.data.pagination.pages
      seen.push(...answer.body.data.records.map((r: { content: string }) => r.content))
    }
    expect(seen.sort()).toEqual(['第0段', '第1段', '第2段'])
    expect(t.state.agentLog.every((entry) => !('body' in entry) && !entry.path.includes('?'))).toBe(true)
  })

  it('writes the weekly journal under the Monday of its week, reading before writing, and meets LOCKED', async () => {
    const { t, call } = await agent()
    // A Wednesday, as a user would name the week.
    const monday = '2025-03-10'
    expect((await call('GET', '/weekly-journals/2025-03-12')).status).toBe(400)
    expect((await call('GET', `/weekly-journals/${monday}`)).status).toBe(404)
    expect((await call('GET', `/weekly-journals/${monday}/facts`)).status).toBe(200)
    const journal = { theme: '稳住节奏', content: '<p>这周把项目A的第一版交付了。</p>', vows: ['每天 23 点前睡'], score: 80 }
    expect((await call('PUT', `/weekly-journals/${monday}`, journal)).status).toBe(200)
    const read = await call('GET', `/weekly-journals/${monday}`)
    expect(read.body.data).toMatchObject(journal)

    await t.call('POST', `/api/weekly-journals/${monday}/publish`, { token: t.demoToken, body: journal })
    const locked = await call('PUT', `/weekly-journals/${monday}`, { ...journal, score: 90 })
    expect(locked.status).toBe(409)
    expect(locked.body.code).toBe('LOCKED')
  })

  it('takes the personal token only on the documented operations, and limits it per window', async () => {
    const { t, token, call } = await agent()
    expect((await call('GET', '/auth/me')).status).toBe(401)
    expect((await call('GET', '/feedback')).status).toBe(401)
    expect((await call('GET', '/records/tags')).status).toBe(200)
    t.state.agentWindows.set(digest(token), { start: t.state.now(), count: AGENT_REQUESTS_PER_WINDOW })
    expect((await call('GET', '/records/tags')).status).toBe(429)
    await t.call('DELETE', '/api/tokens', { token: t.demoToken })
    expect((await t.call('GET', '/api/records/tags', { token })).status).toBe(401)
  })
})
