// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

const session = vi.hoisted(() => ({ token: null as string | null }))
vi.mock('@/core/session/tokenStorage', () => ({ getToken: () => session.token }))

import { pendingProductEvents, resetProductEventQueueForTests, type ProductEvent } from './productEventQueue'
import { reportFeatureFirstUse, resetPageEventsForTests, trackLandingCta, trackPageEvents } from './pageEvents'
import { resetProductEventTrackingForTests, trackProductEvent } from './trackProductEvent'
import { resetVisitorIdsForTests } from './visitorIds'

function visit(url: string, referrer = ''): void {
  ;(window as unknown as { happyDOM: { setURL(url: string): void } }).happyDOM.setURL(`http://localhost:4173${url}`)
  Object.defineProperty(document, 'referrer', { value: referrer, configurable: true })
}

/** A new tab of the same browser: local storage stays, the tab's session storage and page memory go. */
function newTab(url = '/'): void {
  sessionStorage.clear()
  fetchMock.mockClear()
  resetProductEventQueueForTests()
  resetProductEventTrackingForTests()
  resetPageEventsForTests()
  resetVisitorIdsForTests()
  visit(url)
}

let fetchMock = vi.fn()
const sentEvents = (): ProductEvent[] =>
  fetchMock.mock.calls.flatMap((call) => (JSON.parse((call[1] as RequestInit).body as string) as { events: ProductEvent[] }).events)
/** Everything queued so far, sent or still pending. */
const queued = () => [...sentEvents(), ...pendingProductEvents().map((q) => q.payload)]
const names = () => queued().map((e) => e.eventName)

beforeEach(() => {
  vi.useFakeTimers()
  vi.setSystemTime(new Date('2026-10-20T02:00:00Z'))
  fetchMock = vi.fn().mockResolvedValue(new Response('{}'))
  vi.stubGlobal('fetch', fetchMock)
  localStorage.clear()
  session.token = null
  newTab()
})
afterEach(() => {
  vi.useRealTimers()
  vi.unstubAllGlobals()
})

describe('page events', () => {
  it('sends "landing_view" once per tab and again in a new tab', () => {
    trackPageEvents('/')
    trackPageEvents('/')
    expect(names()).toEqual(['landing_view'])
    newTab()
    trackPageEvents('/')
    expect(names()).toEqual(['landing_view'])
    expect(sessionStorage.getItem('bv_commercial_seen:landing_view:/:{}')).toBe('1')
  })

  it('identifies the session once per path while a token is stored', () => {
    trackPageEvents('/app')
    expect(names()).toEqual([])
    session.token = 'tok'
    trackPageEvents('/app')
    trackPageEvents('/app')
    trackPageEvents('/todo')
    expect(queued().map((e) => [e.eventName, e.context.pagePath])).toEqual([
      ['session_identified', '/app'],
      ['session_identified', '/todo'],
    ])
    expect(pendingProductEvents().map((q) => q.token)).toEqual(['tok', 'tok'])
  })

  it.each(['/business-review/shared/abc', '/Business-Review/Shared/'])('queues nothing at all on %s', (path) => {
    visit(path)
    session.token = 'tok'
    trackPageEvents(path)
    trackProductEvent('landing_view')
    reportFeatureFirstUse('diary')
    trackLandingCta('register')
    expect(queued()).toEqual([])
  })

  it('reports a feature first use once per feature and token in a page', () => {
    reportFeatureFirstUse('diary')
    expect(names()).toEqual([])
    session.token = 'a'
    reportFeatureFirstUse('diary')
    reportFeatureFirstUse('diary')
    reportFeatureFirstUse('focus')
    session.token = 'b'
    reportFeatureFirstUse('diary')
    expect(queued().map((e) => e.properties)).toEqual([{ feature: 'diary' }, { feature: 'focus' }, { feature: 'diary' }])
  })

  it('counts only the register call to action, on the landing path', () => {
    visit('/login')
    trackLandingCta('login')
    trackLandingCta('register')
    expect(queued().map((e) => [e.eventName, e.context.pagePath, e.properties])).toEqual([
      ['landing_cta_click', '/', { mode: 'register', source: 'landing' }],
    ])
  })
})

describe('trackProductEvent', () => {
  it('drops the same event within 2 s and takes it again after', () => {
    trackProductEvent('x', { a: 1 })
    vi.advanceTimersByTime(1999)
    trackProductEvent('x', { a: 1 })
    trackProductEvent('x', { a: 2 })
    vi.advanceTimersByTime(1)
    trackProductEvent('x', { a: 1 })
    expect(queued().map((e) => e.properties)).toEqual([{ a: 1 }, { a: 2 }, { a: 1 }])
  })

  it('falls back to a 30-minute window in the page when session storage fails', () => {
    vi.spyOn(window, 'sessionStorage', 'get').mockImplementation(() => {
      throw new DOMException('blocked', 'SecurityError')
    })
    trackProductEvent('landing_view', {}, { oncePerSession: true })
    vi.advanceTimersByTime(29 * 60 * 1000)
    trackProductEvent('landing_view', {}, { oncePerSession: true })
    vi.advanceTimersByTime(60 * 1000)
    trackProductEvent('landing_view', {}, { oncePerSession: true })
    expect(names()).toEqual(['landing_view', 'landing_view'])
    const [first, second] = queued()
    expect(first!.sessionId).toBe(second!.sessionId)
  })

  it('keeps one visitor per browser and one session per tab', () => {
    trackProductEvent('a')
    newTab()
    trackProductEvent('b')
    const [b] = queued()
    expect(b!.visitorId).toBe(localStorage.getItem('bv_commercial_visitor_id'))
    expect(b!.sessionId).toBe(sessionStorage.getItem('bv_commercial_session_id'))
    expect(b!.eventId).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/)
  })
})

describe('first touch', () => {
  it('keeps the first visit\'s campaign for 90 days, then captures afresh', () => {
    visit('/?utm_source=wechat&utm_medium=&utm_campaign=autumn', 'https://mp.weixin.qq.com/s/abc?x=1')
    trackProductEvent('landing_view')
    expect(queued()[0]!.context).toEqual({
      pagePath: '/',
      referrer: 'https://mp.weixin.qq.com',
      utmSource: 'wechat',
      utmCampaign: 'autumn',
    })

    newTab('/app')
    vi.advanceTimersByTime(89 * 24 * 3600 * 1000)
    trackProductEvent('later')
    expect(queued()[0]!.context).toMatchObject({ pagePath: '/app', utmSource: 'wechat' })

    newTab('/app')
    vi.advanceTimersByTime(2 * 24 * 3600 * 1000)
    trackProductEvent('much_later')
    expect(queued()[0]!.context).toEqual({ pagePath: '/app' })
  })

  it.each(['not json', '{"utmSource":"x"}', 'null'])('captures afresh over an unreadable stored value %j', (stored) => {
    localStorage.setItem('bv_commercial_first_touch', stored)
    visit('/?utm_source=site')
    trackProductEvent('landing_view')
    expect(queued()[0]!.context).toEqual({ pagePath: '/', utmSource: 'site' })
    expect(JSON.parse(localStorage.getItem('bv_commercial_first_touch')!)).toMatchObject({ utmSource: 'site', capturedAt: Date.now() })
  })
})
