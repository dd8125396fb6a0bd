import { describe, expect, it } from 'vitest'
import { feedbackImageSize } from './compressFeedbackImage'

describe('feedbackImageSize', () => {
  it.each([
    [3000, 2000, 1920, 1280],
    [1000, 3000, 360, 1080],
    [1500, 1500, 1080, 1080],
    [1900, 1200, 1710, 1080],
    [1920, 1080, 1920, 1080],
    [800, 600, 800, 600],
    [4000, 100, 1920, 48],
  ])('%i × %i → %i × %i', (w, h, width, height) => {
    expect(feedbackImageSize(w, h)).toEqual({ width, height })
  })
})
