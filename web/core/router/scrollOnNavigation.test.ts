import { describe, expect, it } from 'vitest'
import { scrollOnNavigation } from './scrollOnNavigation'

describe('scroll after a navigation', () => {
  it.each([
    ['a new page opens at its top', '/app', '/settings', null, { top: 0 }],
    ['back and forward return to the place left', '/settings', '/app', { left: 0, top: 320 }, { left: 0, top: 320 }],
    ['a new query on the same page stays put', '/app', '/app', null, false],
  ] as const)('%s', (_, from, to, saved, place) => {
    expect(scrollOnNavigation({ path: to }, { path: from }, saved)).toEqual(place)
  })
})
