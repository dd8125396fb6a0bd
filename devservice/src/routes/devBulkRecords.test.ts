import { describe, expect, it } from 'vitest'
import { DEMO_EMAIL } from '../seed'
import { makeApp } from '../testApp'

describe('POST /__dev/records/bulk', () => {
  it('adds the asked number of records without overlapping the seeded ones, tagged in turn', async () => {
    const t = makeApp()
    const before = (await t.call('GET', '/api/records?limit=1', { token: t.demoToken })).body.data.pagination.total
    const seeded = [...t.state.records.values()].map(r => r.endTime).sort().at(-1)!
    const made = await t.call('POST', '/__dev/records/bulk', {
      body: { email: DEMO_EMAIL, count: 300, endAt: seeded, durationMinutes: 30, gapMinutes: 0, tags: ['工作/项目A', '学习'] },
    })
    expect(made.status).toBe(201)
    expect(made.body.data.created).toBe(300)

    const list = await t.call('GET', '/api/records?limit=500', { token: t.demoToken })
    expect(list.body.data.pagination.total).toBe(before + 300)
    const spans = list.body.data.records
      .map((r: { startTime: string; endTime: string }) => [Date.parse(r.startTime), Date.parse(r.endTime)])
      .sort((a: number[], b: number[]) => a[0]! - b[0]!)
    for (let i = 1; i < spans.length; i++) expect(spans[i][0]).toBeGreaterThanOrEqual(spans[i - 1][1])
    const bulk = [...t.state.records.values()].filter(r => r.content.startsWith('批量记录'))
    expect(bulk.find(r => r.content === '批量记录 1')!.hierarchicalTags).toEqual([{ primary: '工作', secondary: '项目A', full: '工作/项目A' }])
    expect(bulk.find(r => r.content === '批量记录 2')!.tags).toEqual(['学习'])
  })

  it.each([
    [{ email: 'nobody@velquora.test', count: 1 }, 404],
    [{ email: DEMO_EMAIL, count: 0 }, 400],
    [{ email: DEMO_EMAIL, count: 1, endAt: 'soon' }, 400],
    [{ email: DEMO_EMAIL, count: 1, tags: ['/root'] }, 400],
  ])('refuses %j with %i', async (body, status) => {
    const t = makeApp()
    expect((await t.call('POST', '/__dev/records/bulk', { body })).status).toBe(status)
  })
})
