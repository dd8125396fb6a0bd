import { describe, expect, it } from 'vitest'
import { productGuideKey, readGuideMessage, readGuideStep } from './productGuide'

const ORIGIN = 'velquora://localhost'
const frame = {} as Window
const other = {} as Window

describe('readGuideStep', () => {
  it.each([
    ['welcome', 'welcome'], ['quick', 'welcome'], ['focus', 'welcome'], ['analytics', 'feedback'],
    ['todo', 'next'], ['more', 'next'], ['toString', null], ['', null], [3, null],
  ])('%s', (value, step) => {
    expect(readGuideStep(value)).toBe(step)
  })
})

describe('readGuideMessage', () => {
  it.each([
    ['progress with an alias', ORIGIN, frame, { type: 'velquora-guide:progress', section: 'todo' }, { kind: 'progress', step: 'next' }],
    ['progress with an unknown step', ORIGIN, frame, { type: 'velquora-guide:progress', section: 'admin' }, null],
    ['navigate to a guide path', ORIGIN, frame, { type: 'velquora-guide:navigate', target: '/todo' }, { kind: 'navigate', target: '/todo' }],
    ['navigate to a path the guide may not open', ORIGIN, frame, { type: 'velquora-guide:navigate', target: '/admin/dashboard' }, null],
    ['navigate to a near miss', ORIGIN, frame, { type: 'velquora-guide:navigate', target: '/todo?x=1' }, null],
    ['another origin', 'https://evil.example', frame, { type: 'velquora-guide:navigate', target: '/todo' }, null],
    ['the same origin, another window', ORIGIN, other, { type: 'velquora-guide:navigate', target: '/todo' }, null],
    ['data that is text', ORIGIN, frame, 'velquora-guide:navigate', null],
    ['an unknown type', ORIGIN, frame, { type: 'velquora-guide:init', section: 'next' }, null],
  ])('%s', (_name, origin, source, data, expected) => {
    expect(readGuideMessage({ origin, source, data } as MessageEvent, frame, ORIGIN)).toEqual(expected)
  })

  it('ignores everything while the frame has no window', () => {
    expect(readGuideMessage({ origin: ORIGIN, source: null, data: { type: 'velquora-guide:navigate', target: '/todo' } } as MessageEvent, null, ORIGIN)).toBeNull()
  })
})

describe('productGuideKey', () => {
  it.each([[7, 'brevana-product-guide-v1-7'], [null, 'brevana-product-guide-v1-guest']])('%s', (id, key) => {
    expect(productGuideKey(id)).toBe(key)
  })
})
