import { describe, expect, it } from 'vitest'
import { tokenLogPage } from './tokenLogPage'

describe('the token log pages', () => {
  it.each([
    [0, 120, { page: 1, pages: 3, hasPrevious: false, hasNext: true, shown: true }],
    [100, 120, { page: 3, pages: 3, hasPrevious: true, hasNext: false, shown: true }],
    [0, 50, { page: 1, pages: 1, hasPrevious: false, hasNext: false, shown: false }],
    [0, 0, { page: 1, pages: 1, hasPrevious: false, hasNext: false, shown: false }],
  ])('at offset %s of %s', (offset, total, expected) => {
    expect(tokenLogPage(offset, total)).toEqual(expected)
  })
})
