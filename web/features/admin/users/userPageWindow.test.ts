import { describe, expect, it } from 'vitest'
import { userPageWindow } from './userPageWindow'

describe('userPageWindow', () => {
  it.each([
    [3, 1, [1, 2, 3]],
    [20, 1, [1, 2, 3, 4, 5]],
    [20, 2, [1, 2, 3, 4, 5]],
    [20, 10, [8, 9, 10, 11, 12]],
    [20, 19, [16, 17, 18, 19, 20]],
    [20, 20, [16, 17, 18, 19, 20]],
    [1, 1, [1]],
    [0, 1, []],
  ])('%i pages, current %i → %j', (total, current, pages) => {
    expect(userPageWindow(current, total)).toEqual(pages)
  })
})
