import { describe, expect, it } from 'vitest'
import { MENU_RULES, placeFloating } from './floatingPlacement'

const rect = (top: number, left: number, height = 30, width = 40) =>
  ({ top, left, bottom: top + height, right: left + width, width, height, x: left, y: top, toJSON: () => ({}) }) as DOMRect

describe('floating placement', () => {
  it('opens below with room, above near the bottom, and stays 16 px inside the window', () => {
    expect(placeFloating(rect(100, 20), MENU_RULES, { width: 1000, height: 800 })).toMatchObject({ top: 134, left: 20, width: 260, maxHeight: 420 })
    const high = placeFloating(rect(700, 900), MENU_RULES, { width: 1000, height: 800 })
    expect(high.top + high.maxHeight).toBeLessThanOrEqual(696)
    expect(high.left).toBe(1000 - 16 - 260)
    expect(placeFloating(rect(100, 10), MENU_RULES, { width: 200, height: 800 }).width).toBe(168)
  })
})
