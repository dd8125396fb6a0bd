import { randomUUID } from 'node:crypto'
import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

function event(name = 'landing_view', extra: Record<string, unknown> = {}) {
  return { eventId: randomUUID(), eventName: name, visitorId: randomUUID(), sessionId: randomUUID(), context: { pagePath: '/' }, properties: {}, ...extra }
}

describe('POST /product-events/collect-batch', () => {
  it('takes a batch from a visitor without a token and one from a signed-in user', async () => {
    const t = makeApp()
    const anonymous = await t.call('POST', '/api/product-events/collect-batch', { body: { events: [event(), event('landing_cta_click')] } })
    expect(anonymous.body).toEqual({ success: true, data: { accepted: 2 } })
    await t.call('POST', '/api/product-events/collect-batch', { token: t.demoToken, body: { events: [event('session_identified')] } })
    const { productEvents } = (await t.call('GET', '/__dev/events')).body.data
    expect(productEvents.map((e: { eventName: string; userId: number | null }) => [e.eventName, e.userId]))
      .toEqual([['landing_view', null], ['landing_cta_click', null], ['session_identified', 1]])
  })

  it.each([
    ['an empty batch', { events: [] }, 400],
    ['21 events', { events: Array.from({ length: 21 }, () => event()) }, 400],
    ['an event id that is not a UUID', { events: [event('landing_view', { eventId: 'abc' })] }, 400],
    ['an event without a visitor', { events: [event('landing_view', { visitorId: undefined })] }, 400],
    ['properties that are a string', { events: [event('landing_view', { properties: 'x' })] }, 400],
    ['a body over 28 KiB', { events: [event('landing_view', { properties: { blob: 'x'.repeat(29 * 1024) } })] }, 413],
  ])('refuses %s', async (_name, body, status) => {
    const t = makeApp()
    const res = await t.call('POST', '/api/product-events/collect-batch', { body })
    expect(res.status).toBe(status)
    expect(t.state.productEvents).toHaveLength(0)
  })
})

describe('POST /activity/log', () => {
  it('keeps the activity of the signed-in user', async () => {
    const t = makeApp()
    const res = await t.call('POST', '/api/activity/log', {
      token: t.demoToken, body: { activity_type: 'view_timeline', activity_detail: { view: 'week' } },
    })
    expect(res.status).toBe(200)
    const { activity } = (await t.call('GET', '/__dev/events')).body.data
    expect(activity).toEqual([{ userId: 1, activityType: 'view_timeline', activityDetail: { view: 'week' }, at: '2025-03-12T04:00:00.000Z' }])
  })

  it.each([
    ['an unknown type', { activity_type: 'hack' }],
    ['no type', { activity_detail: {} }],
    ['a detail that is a string', { activity_type: 'login', activity_detail: 'x' }],
  ])('refuses %s', async (_name, body) => {
    const t = makeApp()
    expect((await t.call('POST', '/api/activity/log', { token: t.demoToken, body })).status).toBe(400)
    expect(t.state.activity).toHaveLength(0)
  })
})
