import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

describe('tag colours', () => {
  it('replaces the whole map and drops one URI-encoded tag', async () => {
    const t = makeApp()
    const map = { '工作': '#1f77b4', '生活/运动 晨跑': '#ff7f0e', '学习': '#2CA02C' }
    const put = await t.call('PUT', '/api/users/tag-colors', { token: t.demoToken, body: map })
    expect(put.body.data.tagColors).toEqual(map)
    const del = await t.call('DELETE', `/api/users/tag-colors/${encodeURIComponent('生活/运动 晨跑')}`, { token: t.demoToken })
    expect(del.body.data.tagColors).toEqual({ '工作': '#1f77b4', '学习': '#2CA02C' })
    const me = await t.call('GET', '/api/auth/me', { token: t.demoToken })
    expect(me.body.data.user.tagColors).toEqual(del.body.data.tagColors)
  })

  it.each([
    ['a colour name', { '工作': 'blue' }],
    ['a short hex colour', { '工作': '#fff' }],
    ['an empty tag', { ' ': '#1f77b4' }],
    ['a list', ['#1f77b4']],
  ])('refuses %s and keeps the map', async (_name, body) => {
    const t = makeApp()
    t.state.users.get(1)!.tagColors = { '工作': '#1f77b4' }
    const res = await t.call('PUT', '/api/users/tag-colors', { token: t.demoToken, body })
    expect(res.status).toBe(400)
    expect(t.state.users.get(1)!.tagColors).toEqual({ '工作': '#1f77b4' })
  })
})
