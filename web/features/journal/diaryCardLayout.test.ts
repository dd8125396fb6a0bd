import { describe, expect, it } from 'vitest'
import { CARD, cardDateText, cardFileName, layoutCard, TEXT_WIDTH, wrapLine } from './diaryCardLayout'

// Every character is as wide as the font size, so 908 px hold 16 characters at 54 px.
const measure = (text: string, fontSize: number) => [...text].length * fontSize

describe('card layout', () => {
  it('makes a blank review the minimum height', () => {
    expect(layoutCard('   ', measure)).toMatchObject({ height: 1920, lines: [] })
  })

  it.each([
    [60, 54, 90],
    [80, 54, 90],
    [81, 46, 76],
    [201, 38, 64],
  ])('sets %i characters at %i px with %i px lines', (count, fontSize, lineHeight) => {
    expect(layoutCard('字'.repeat(count), measure)).toMatchObject({ fontSize, lineHeight })
  })

  it('grows with many short paragraphs so the footer stays clear of the text', () => {
    const text = Array.from({ length: 30 }, (_, i) => `第${i + 1}段`).join('\n')
    const card = layoutCard(text, measure)
    const lastBaseline = CARD.textTop + card.fontSize + (card.lines.length - 1) * (card.lineHeight + card.gap)
    expect(card.height).toBe(CARD.textTop + 30 * card.lineHeight + 29 * card.gap + 240 + 60)
    expect(lastBaseline).toBeLessThan(card.height - CARD.footerHeight)
  })

  it('wraps a long line by width without halving an emoji', () => {
    const rows = wrapLine('😀'.repeat(20), (t) => measure(t, 54) <= TEXT_WIDTH)
    expect(rows.map((r) => [...r].length)).toEqual([16, 4])
    expect(rows.join('')).toBe('😀'.repeat(20))
  })

  it('names the day by its calendar date whatever the zone', () => {
    expect(cardDateText('2025-03-05')).toBe('2025年3月5日  周三')
    expect(cardDateText('2025-03-09')).toBe('2025年3月9日  周日')
    expect(cardFileName('2025-03-05')).toBe('溪笺_20250305.png')
  })
})
