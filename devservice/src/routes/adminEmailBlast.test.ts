import { describe, expect, it } from 'vitest'
import { createUser } from '../accounts'
import { adminToken } from '../admin/adminTestSupport'
import { NOW, type TestApp, makeApp } from '../testApp'

function account(t: TestApp, email: string, signedInDaysAgo?: number): number {
  const user = createUser(t.state, { email, nickname: email.split('@')[0]!, passwordHash: null, emailVerified: true })
  if (signedInDaysAgo !== undefined) t.state.lastSignInAt.set(user.id, new Date(NOW - signedInDaysAgo * 86_400_000).toISOString())
  return user.id
}

interface Row { email: string; lastLoginAt: string | null }
// These answers put their fields beside `success`, not under `data`.
type Bare = { active: Row[]; inactive: Row[]; activeCount: number; inactiveCount: number; jobId: string; total: number }
const bare = (answer: { body: unknown }) => answer.body as Bare

async function superToken(t: TestApp): Promise<string> {
  return adminToken(t, 'super@velquora.test')
}

describe('e-mail to users', () => {
  it('splits the users into active (within 30 days) and inactive, admins left out', async () => {
    const t = makeApp()
    account(t, 'recent@velquora.test', 29)
    account(t, 'old@velquora.test', 31)
    account(t, 'never@velquora.test')
    const body = bare(await t.call('GET', '/api/admin/email-blast/users', { token: await superToken(t) }))
    const emails = (rows: Row[]) => rows.map(r => r.email).sort()
    expect(emails(body.active)).toEqual(['demo@velquora.test', 'recent@velquora.test'])
    expect(emails(body.inactive)).toEqual(['never@velquora.test', 'old@velquora.test'])
    expect([body.activeCount, body.inactiveCount]).toEqual([2, 2])
    expect(body.inactive.find(r => r.email === 'never@velquora.test')!.lastLoginAt).toBeNull()
  })

  it('advances a job with each status read until it is done', async () => {
    const t = makeApp()
    const token = await superToken(t)
    const ids = Array.from({ length: 7 }, (_, i) => account(t, `u${i}@velquora.test`, 1))
    const sent = bare(await t.call('POST', '/api/admin/email-blast/send', { token, body: { type: 'selected', userIds: [...ids, ids[0]], subject: '回来看看', html: '<p>你好</p>' } }))
    expect(sent).toMatchObject({ success: true, total: 7 })
    const read = async () => (await t.call('GET', `/api/admin/email-blast/status/${sent.jobId}`, { token })).body
    expect(await read()).toMatchObject({ status: 'running', sent: 5, failed: 0, total: 7, finishedAt: null })
    expect(await read()).toMatchObject({ status: 'done', sent: 7, failed: 0, errors: [] })
    expect(await read()).toMatchObject({ status: 'done', sent: 7 })
  })

  it('keeps a job running for the reads a test asks, then fails the mails it names', async () => {
    const t = makeApp()
    const token = await superToken(t)
    await t.call('POST', '/__dev/email-blast/outcomes', { body: { email: 'Nobody@Velquora.test', runningReads: 1, error: '收件地址不存在' } })
    const { jobId } = bare(await t.call('POST', '/api/admin/email-blast/send', { token, body: { type: 'single', targetEmail: 'nobody@velquora.test', subject: '测试', html: '<b>hi</b>' } }))
    const read = async () => (await t.call('GET', `/api/admin/email-blast/status/${jobId}`, { token })).body
    expect(await read()).toMatchObject({ status: 'running', sent: 0, failed: 0 })
    expect(await read()).toMatchObject({ status: 'done', sent: 0, failed: 1, errors: [{ email: 'nobody@velquora.test', error: '收件地址不存在' }] })
  })

  it.each([
    ['no subject', { type: 'single', targetEmail: 'a@velquora.test', subject: ' ', html: 'x' }],
    ['no content', { type: 'single', targetEmail: 'a@velquora.test', subject: 's', html: '' }],
    ['a bad address', { type: 'single', targetEmail: 'not-mail', subject: 's', html: 'x' }],
    ['no users', { type: 'selected', userIds: [], subject: 's', html: 'x' }],
    ['an unknown user', { type: 'selected', userIds: [9999], subject: 's', html: 'x' }],
    ['an admin as recipient', { type: 'selected', userIds: [2], subject: 's', html: 'x' }],
    ['another type', { type: 'all', subject: 's', html: 'x' }],
  ])('refuses a send with %s', async (_name, body) => {
    const t = makeApp()
    const res = await t.call('POST', '/api/admin/email-blast/send', { token: await superToken(t), body })
    expect(res.status).toBe(400)
    expect(t.state.emailJobs.size).toBe(0)
  })

  it('is closed to admins below super and answers 404 for an unknown job', async () => {
    const t = makeApp()
    expect((await t.call('GET', '/api/admin/email-blast/users', { token: await adminToken(t, 'admin@velquora.test') })).status).toBe(403)
    expect((await t.call('GET', '/api/admin/email-blast/status/nope', { token: await superToken(t) })).status).toBe(404)
  })
})
