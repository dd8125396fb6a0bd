import { describe, expect, it } from 'vitest'
import { prependOlder } from './feedbackApi'

const m = (id: number) => ({ id, senderKind: 'user', content: `#${id}`, createdAt: '' })

describe('older conversation pages', () => {
  it('go before the shown messages without repeats, however often they are loaded', () => {
    const shown = [m(3), m(4)]
    const once = prependOlder(shown, [m(1), m(2), m(3)])
    const twice = prependOlder(once, [m(1), m(2), m(3)])
    expect(twice.map((x) => x.id)).toEqual([1, 2, 3, 4])
  })
})
