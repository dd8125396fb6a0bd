import { describe, expect, it } from 'vitest'
import { pageCuts, planBands, stripPlacement } from './imprintPageCuts'

const H = 1000

describe('imprint page cuts', () => {
  it.each([
    ['a forced break after half a page ends the page there', [], [700], 3000, [[0, 700], [700, 1700], [1700, 2700], [2700, 3000]]],
    ['a forced break may reach 8 % past the natural end', [], [1070], 2000, [[0, 1070], [1070, 2000]]],
    ['a box crossing the end that starts in the lower 62 % moves whole: the cut is 8 px above it', [{ top: 500, bottom: 1100 }], [], 2000, [[0, 492], [492, 1492], [1492, 2000]]],
    ['a crossing box that starts above 0.38 h leaves the cut to box ends past 0.72 h', [{ top: 300, bottom: 1100 }, { top: 700, bottom: 800 }], [], 1500, [[0, 804], [804, 1500]]],
    ['without boxes the page ends at the natural end', [], [], 2500, [[0, 1000], [1000, 2000], [2000, 2500]]],
  ])('%s', (_name, boxes, forced, bottom, pages) => {
    expect(pageCuts(boxes, forced, bottom, H)).toEqual(pages)
  })

  it('replaces a cut at or above 0.35 h by the natural end', () => {
    // On a 200 px page a box starting at 77 would cut at 69, above 70.
    expect(pageCuts([{ top: 77, bottom: 260 }], [], 300, 200)).toEqual([[0, 200], [200, 300]])
  })

  it('places a strip at print width, and one over 263 mm scaled uniformly and centred, never squashed', () => {
    expect(stripPlacement(1000, 1000)).toEqual({ x: 18, y: 15, width: 174, height: 174 })
    // 1.08 h tall, as a forced break may make it: 284 mm at full width.
    const tall = stripPlacement(1.08 * 1000 * 263 / 174, 1000)
    expect(tall.height).toBe(263)
    expect(tall.width / tall.height).toBeCloseTo(1000 / (1.08 * 1000 * 263 / 174), 6)
    expect(tall.x + tall.width / 2).toBeCloseTo(18 + 174 / 2, 6)
  })

  it('groups pages into bands that stay within the canvas limit', () => {
    const pages: Array<[number, number]> = [[0, 1000], [1000, 2000], [2000, 3000], [3000, 3500]]
    expect(planBands(pages, 1.6, 3300)).toEqual([{ start: 0, end: 2000, pages: [0, 1] }, { start: 2000, end: 3500, pages: [2, 3] }])
  })
})
