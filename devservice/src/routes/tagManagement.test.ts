import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

function withRegistry() {
  const t = makeApp()
  const demo = t.state.users.get(1)!
  demo.settings = { customTags: ['学习', '学习/英语', '学习/英语/口语', '工作', '工作/开发'], archivedTags: ['学习/英语/口语'] }
  demo.tagColors = { 学习: '#111111', '学习/英语': '#222222', 工作: '#333333' }
  return t
}

describe('PUT /users/tags/move', () => {
  it('previews the counts and changes nothing on a dry run', async () => {
    const t = withRegistry()
    const { body } = await t.call('PUT', '/api/users/tags/move', { token: t.demoToken, body: { oldPath: '学习/英语', newPath: '工作/英语', merge: false, dryRun: true } })
    expect(body.data).toEqual({ updatedRecords: 2, updatedTodos: 0, updatedQuickButtons: 0, movedTagCount: 2 })
    expect(t.state.records.get(1)!.hierarchicalTags[0]!.full).toBe('学习/英语')
  })

  it('moves the records, the registry, the archive and the colours', async () => {
    const t = withRegistry()
    const { body } = await t.call('PUT', '/api/users/tags/move', { token: t.demoToken, body: { oldPath: '学习/英语', newPath: '工作/英语', merge: false, dryRun: false } })
    expect(body.data.customTags).toEqual(['学习', '工作/英语', '工作/英语/口语', '工作', '工作/开发'])
    expect(body.data.tagColors).toEqual({ 学习: '#111111', '工作/英语': '#222222', 工作: '#333333' })
    expect(t.state.records.get(1)!.hierarchicalTags[0]).toEqual({ primary: '工作', secondary: '英语', full: '工作/英语' })
    expect(t.state.users.get(1)!.settings.archivedTags).toEqual(['工作/英语/口语'])
  })

  it('merges a root into another, keeping the target colour', async () => {
    const t = withRegistry()
    const { body } = await t.call('PUT', '/api/users/tags/move', { token: t.demoToken, body: { oldPath: '学习', newPath: '工作', merge: true, dryRun: false } })
    expect(body.data.tagColors.工作).toBe('#333333')
    expect(body.data.customTags).toEqual(['工作', '工作/英语', '工作/英语/口语', '工作/开发'])
  })

  it.each([
    [{ oldPath: '学习', newPath: '工作/学习' }, '移动后会超过三级'],
    [{ oldPath: '学习', newPath: '学习/英语/x' }, '不能移到自己的下级里'],
    [{ oldPath: 'a/b/c/d', newPath: 'x' }, '标签路径无效（最多三级）'],
  ])('refuses %j', async (move, message) => {
    const t = withRegistry()
    const answer = await t.call('PUT', '/api/users/tags/move', { token: t.demoToken, body: { ...move, merge: false, dryRun: true } })
    expect([answer.status, answer.body.message]).toEqual([400, message])
  })
})

describe('DELETE /users/tags', () => {
  it('removes the path and everything below it', async () => {
    const t = withRegistry()
    const { body } = await t.call('DELETE', '/api/users/tags', { token: t.demoToken, body: { tagName: '学习' } })
    expect(body.data.updatedRecords).toBe(3)
    expect(body.data.customTags).toEqual(['工作', '工作/开发'])
    expect(t.state.records.get(1)!.tags).toEqual([])
  })
})

describe('tag usage and the tag coach', () => {
  it('counts each level of a path with its last use and weeks', async () => {
    const t = makeApp()
    const { data } = (await t.call('GET', '/api/analytics/tag-usage?tz=Asia/Shanghai', { token: t.demoToken })).body
    expect(data.usage['学习']).toMatchObject({ count180: 3, count365: 3 })
    expect(data.usage['学习/英语'].weeks.at(-1)).toBe(2)
    expect(data.usage['工作/开发'].lastUsed).toBe(Date.parse(t.state.records.get(2)!.startTime))
  })

  it('keeps each coach report for the list and the reading', async () => {
    const t = makeApp()
    const made = (await t.call('POST', '/api/ai/tag-coach', { token: t.demoToken, body: { profile: { healthScore: 72 } } })).body
    expect(made.data.analysis).toContain('健康分 **72**')
    const list = (await t.call('GET', '/api/ai/tag-coach/reports?limit=12', { token: t.demoToken })).body.data
    expect(list).toEqual([{ id: made.data.id, createdAt: expect.any(String), healthScore: 72 }])
    const one = await t.call('GET', `/api/ai/tag-coach/reports/${made.data.id}`, { token: t.demoToken })
    expect(one.body.data.analysis).toBe(made.data.analysis)
    expect((await t.call('POST', '/api/ai/tag-coach', { token: t.demoToken, body: {} })).status).toBe(400)
  })
})
