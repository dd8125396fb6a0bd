import { describe, expect, it } from 'vitest'
import { createUser } from '../accounts'
import { makeApp } from '../testApp'

function newAccount(ageDays = 1) {
  const t = makeApp()
  const user = createUser(t.state, { email: 'new@velquora.test', nickname: 'n', passwordHash: null, emailVerified: true })
  user.createdAt = new Date(t.state.now() - ageDays * 24 * 3600_000).toISOString()
  user.settings = { customTags: ['工作'] }
  return { t, token: t.state.createSession(user.id) }
}

describe('scene profile', () => {
  it.each([[1, true], [8, false], [-1, false]])('an account %s days old is eligible: %s', async (days, eligible) => {
    const { t, token } = newAccount(days)
    const res = await t.call('GET', '/api/users/scene-profile', { token })
    expect(res.body.data).toEqual({ eligible, profile: null, customTags: ['工作'] })
  })

  it('adds only new tags, bumps the revision and refuses a stale one', async () => {
    const { t, token } = newAccount()
    const put = await t.call('PUT', '/api/users/scene-profile', { token, body: { choice: 'selected', scenes: ['work'], tags: ['工作', '会议'], revision: 0 } })
    expect(put.body.data.customTags).toEqual(['工作', '会议'])
    expect(put.body.data.profile).toMatchObject({ current: { choice: 'selected', scenes: ['work'] }, revision: 1 })
    const stale = await t.call('PUT', '/api/users/scene-profile', { token, body: { choice: 'skipped', scenes: [], tags: [], revision: 0 } })
    expect(stale).toMatchObject({ status: 409, body: { success: false, message: '使用场景已在其他地方更新，请重新打开后再试。' } })
    const read = await t.call('GET', '/api/users/scene-profile', { token })
    expect(read.body.data.eligible).toBe(false)
  })

  it.each([
    ['an unknown scene', { choice: 'selected', scenes: ['pets'], tags: [], revision: 0 }],
    ['three scenes', { choice: 'selected', scenes: ['work', 'life', 'study'], tags: [], revision: 0 }],
    ['a missing revision', { choice: 'skipped', scenes: [], tags: [] }],
  ])('refuses %s', async (_name, body) => {
    const { t, token } = newAccount()
    expect((await t.call('PUT', '/api/users/scene-profile', { token, body })).status).toBe(400)
  })
})
