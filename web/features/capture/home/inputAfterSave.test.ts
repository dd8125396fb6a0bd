import { describe, expect, it } from 'vitest'
import { buildPreviewRows } from './homePreview'
import { recordTextsStored, withoutRecordTexts } from './inputAfterSave'

const t = (key: string) => key
const rows = (text: string) => buildPreviewRows(text, '2026-03-10', [], t, 'Asia/Shanghai')

describe('the input after a save', () => {
  it('keeps a refused line and drops the saved one', () => {
    const typed = '笔记一\n09:00-10:00 写周报\n明天再说'
    const all = rows(typed)
    const leaving = recordTextsStored(all, all.filter((r) => r.isValid))
    expect([...leaving]).toEqual(['09:00-10:00 写周报\n明天再说'])
    expect(withoutRecordTexts(typed, leaving)).toBe('笔记一')
  })

  it('drops a record split at midnight only when both its parts were stored', () => {
    const all = rows('23:30-01:00 看书')
    expect(all).toHaveLength(2)
    expect([...recordTextsStored(all, [all[0]!])]).toEqual([])
    expect([...recordTextsStored(all, all)]).toEqual(['23:30-01:00 看书'])
  })

  it('keeps text typed after the save began, wherever it stands', () => {
    const leaving = new Set(['09:00-10:00 写周报'])
    expect(withoutRecordTexts('08:00-08:30 早饭\n09:00-10:00 写周报\n10:00-11:00 开会', leaving)).toBe(
      '08:00-08:30 早饭\n10:00-11:00 开会',
    )
    expect(withoutRecordTexts('  写了一半', leaving)).toBe('  写了一半')
  })

  it.each([
    ['a trailing space', '09:00-10:00 写周报\n11:00-11:30 ', '11:00-11:30 '],
    ['a fresh line', '08:00-08:30 早饭\n09:00-10:00 写周报\n', '08:00-08:30 早饭'],
    ['a fresh line after a kept one', '09:00-10:00 写周报\n08:00-08:30 早饭\n', '08:00-08:30 早饭\n'],
    ['indentation and a continuation', '09:00-10:00 写周报\n  10:00-11:00 开会\n   接着写', '  10:00-11:00 开会\n   接着写'],
    ['a record begun under the saved one, not yet a time', '09:00-10:00 写周报\n11:0', '11:0'],
    ['the same after a blank line', '08:00-08:30 早饭\n09:00-10:00 写周报\n\n1', '08:00-08:30 早饭\n1'],
    ['a note added to the saved record', '09:00-10:00 写周报\n很有收获', '很有收获'],
  ])('keeps the line being typed as it stands: %s', (_, typed, kept) => {
    expect(withoutRecordTexts(typed, new Set(['09:00-10:00 写周报']))).toBe(kept)
  })
})
