import { describe, expect, it } from 'vitest'
import { placeAccountMenu } from './accountMenuPlacement'

const button = { left: 8, right: 48, top: 700 }

describe('placeAccountMenu', () => {
  it.each([
    ['beside a collapsed sidebar', button, 1280, true, 400, { left: 58, top: 290, width: 268 }],
    ['over an expanded sidebar', { left: 8, right: 208, top: 700 }, 1280, false, 400, { left: 12, top: 290, width: 268 }],
    ['at 610 px while the height is unknown', button, 1280, true, undefined, { left: 58, top: 80, width: 268 }],
    ['never above the top edge', { left: 8, right: 48, top: 200 }, 1280, true, 400, { left: 58, top: 12, width: 268 }],
    ['inside a narrow viewport', { left: 200, right: 250, top: 600 }, 280, true, 300, { left: 12, top: 290, width: 256 }],
    ['kept off the right edge', { left: 600, right: 700, top: 800 }, 800, false, 300, { left: 520, top: 490, width: 268 }],
  ])('%s', (_name, anchor, viewport, collapsed, menuHeight, placement) => {
    expect(placeAccountMenu(anchor, viewport, { collapsed, menuHeight })).toEqual(placement)
  })
})
