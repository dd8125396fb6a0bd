import { describe, expect, it } from 'vitest'
import { countJournalWords } from './journalWords'
import { addWeeks, headerLabel, isoWeek, listLabel, mondayOf, weekOfMonth } from './weekMath'

describe('weeks', () => {
  it.each([
    ['a Wednesday', '2025-03-12', '2025-03-10'],
    ['a Monday', '2025-03-10', '2025-03-10'],
    ['a Sunday goes six days back', '2025-03-16', '2025-03-10'],
    ['across a year end', '2025-01-01', '2024-12-30'],
  ])('%s', (_name, day, monday) => {
    expect(mondayOf(day)).toBe(monday)
  })

  it.each([
    ['2024-12-30', 1, 2025],
    ['2021-01-03', 53, 2020],
    ['2025-03-10', 11, 2025],
    ['2026-12-28', 53, 2026],
  ])('ISO week of %s is W%i of %i', (day, week, year) => {
    expect(isoWeek(day)).toEqual({ week, year })
  })

  it('labels a week for the header, the list and the month', () => {
    expect(headerLabel('2025-03-31')).toBe('3 月 31 日 — 4 月 6 日')
    expect(listLabel('2025-03-31')).toBe('3月31日–4月6日')
    expect(weekOfMonth('2025-03-31')).toBe('3月第5周')
    expect(weekOfMonth('2025-03-03')).toBe('3月第1周')
    expect(addWeeks('2025-03-10', -1)).toBe('2025-03-03')
  })

  it.each([
    ['', 0],
    ['本周冲刺', 4],
    ['shipped v2 本周', 4],
    ['a周b', 3],
  ])('counts %j as %i words', (text, n) => {
    expect(countJournalWords(text)).toBe(n)
  })
})
