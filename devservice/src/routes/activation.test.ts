import { describe, expect, it } from 'vitest'
import { createUser } from '../accounts'
import { makeApp, NOW } from '../testApp'

function freshUser(t: ReturnType<typeof makeApp>) {
  const user = createUser(t.state, { email: 'new@velquora.test', nickname: '新', passwordHash: null, emailVerified: true })
  user.createdAt = new Date(NOW - 2 * 86_400_000).toISOString()
  return t.state.createSession(user.id)
}

describe('activation journey', () => {
  it('walks a new account from its first record to the mirror', async () => {
    const t = makeApp()
    const token = freshUser(t)
    expect((await t.call('GET', '/api/activation/status', { token })).body.data).toMatchObject({ eligible: true, stage: 'no_first_record' })
    for (const day of ['2025-03-10', '2025-03-11', '2025-03-12']) {
      await t.call('POST', '/api/records', { token, body: {
        startTime: `${day}T08:00:00+08:00`, endTime: `${day}T09:00:00+08:00`, content: '读书',
        tags: ['学习'], hierarchicalTags: [{ primary: '学习', secondary: '英语', full: '学习/英语' }],
      } })
    }
    const ready = (await t.call('GET', '/api/activation/status', { token })).body.data
    expect(ready).toMatchObject({ stage: 'mirror_ready', effectiveDays: 3, cta: { action: 'view_mirror' }, latestRecord: { minutes: 60, category: '学习' } })
    const viewed = (await t.call('POST', '/api/activation/mirror-viewed', { token })).body.data
    expect(viewed).toMatchObject({ stage: 'mirror_viewed_waiting_week', mirror: { ready: true, topCategory: { name: '学习' } } })
  })

  it('leaves an old account out', async () => {
    const t = makeApp()
    t.state.users.get(1)!.createdAt = '2024-01-01T00:00:00.000Z'
    expect((await t.call('GET', '/api/activation/status', { token: t.demoToken })).body.data.eligible).toBe(false)
  })
})
