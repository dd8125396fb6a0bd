import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

describe('POST /home-checkins', () => {
  it('records a day once and answers a repeat as recorded too', async () => {
    const t = makeApp()
    const body = { day: '2025-03-12', timezone: 'Asia/Shanghai', meaning: 'wake' }
    const first = await t.call('POST', '/api/home-checkins', { token: t.demoToken, body })
    expect(first.status).toBe(201)
    expect(first.body.data).toMatchObject({ recorded: true, duplicate: false })
    const again = await t.call('POST', '/api/home-checkins', { token: t.demoToken, body: { ...body, meaning: 'checkin' } })
    expect(again.body.data).toMatchObject({ recorded: true, duplicate: true })
    expect(t.state.homeCheckins.get('1:2025-03-12')?.meaning).toBe('wake')
  })

  it.each([
    [{ day: '2025-3-12', timezone: 'Asia/Shanghai', meaning: 'wake' }, 400],
    [{ day: '2025-03-12', timezone: 'Mars/Base', meaning: 'wake' }, 400],
    [{ day: '2025-03-12', timezone: 'Asia/Shanghai', meaning: 'nap' }, 400],
    [{ day: '2025-03-20', timezone: 'Asia/Shanghai', meaning: 'wake' }, 400],
  ])('refuses %j', async (body, status) => {
    const t = makeApp()
    expect((await t.call('POST', '/api/home-checkins', { token: t.demoToken, body })).status).toBe(status)
    expect((await t.call('POST', '/api/home-checkins', { body })).status).toBe(401)
  })
})
