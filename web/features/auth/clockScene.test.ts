import { describe, expect, it } from 'vitest'
import { advance, canvasPixelRatio, clockPlacement, clockText, handAngles, lineOpacity } from './clockScene'

describe('clockPlacement', () => {
  it.each([
    ['a wide window', 1280, 800, { x: 716.8, y: 400, radius: 268.8 }],
    ['a short wide window', 1600, 600, { x: 896, y: 300, radius: 204 }],
    ['just under 900 px', 899, 700, { x: 899 * 0.74, y: 150, radius: 170 }],
    ['a phone', 375, 700, { x: 277.5, y: 150, radius: 157.5 }],
  ])('%s', (_name, width, height, placement) => {
    const got = clockPlacement(width, height)
    expect(got.x).toBeCloseTo(placement.x)
    expect(got.y).toBeCloseTo(placement.y)
    expect(got.radius).toBeCloseTo(placement.radius)
  })
})

describe('scene timing and lines', () => {
  it.each([
    [0, 0.1],
    [119, 0.1],
    [59.5, 0.6],
  ])('line %s has opacity %s', (index, opacity) => {
    expect(lineOpacity(index)).toBeCloseTo(opacity)
  })

  it.each([
    [undefined, 1],
    [1, 1],
    [1.5, 1.5],
    [3, 2],
  ])('device pixel ratio %s draws at %s', (dpr, ratio) => {
    expect(canvasPixelRatio(dpr)).toBe(ratio)
  })

  it.each([
    [16, 1016],
    [64, 1064],
    [5000, 1064],
    [-5, 1000],
  ])('a frame gap of %i ms moves 1000 to %i', (gap, next) => {
    expect(advance(1000, gap)).toBe(next)
  })
})

describe('the clock', () => {
  it('shows local hours, minutes and seconds with two digits each', () => {
    expect(clockText(new Date(2026, 9, 19, 7, 5, 9))).toBe('07:05:09')
  })

  it('points the hands at 3:30:15', () => {
    const angles = handAngles(new Date(2026, 9, 19, 15, 30, 15))
    expect(angles.second).toBeCloseTo(Math.PI / 2)
    expect(angles.secondsShare).toBeCloseTo(0.25)
    expect(angles.minute).toBeCloseTo(((30.25 / 60) * 2 * Math.PI))
    expect(angles.hour).toBeCloseTo(((3 + 30.25 / 60) / 12) * 2 * Math.PI)
  })
})
