// @vitest-environment happy-dom
import { beforeEach, describe, expect, it } from 'vitest'
import { safeStorage } from '@/core/storage/safeStorage'
import { clearHomeDraft, readHomeDraft, writeHomeDraft } from './homeDraftStorage'

// Each window (tab) has a session storage of its own; local storage is shared.
function tab() {
  const items = new Map<string, string>()
  const area = {
    getItem: (k: string) => items.get(k) ?? null,
    setItem: (k: string, v: string) => void items.set(k, v),
    removeItem: (k: string) => void items.delete(k),
    key: (i: number) => [...items.keys()][i] ?? null,
    get length() {
      return items.size
    },
  } as Storage
  return safeStorage(() => area)
}

beforeEach(() => localStorage.clear())

describe('the quick-input draft', () => {
  it('is kept per account with its day until cleared', () => {
    const mine = tab()
    writeHomeDraft(7, { text: '09:00-10:00 读书', rating: 4, day: '2026-03-10' }, mine)
    expect(readHomeDraft(7, mine)).toEqual({ text: '09:00-10:00 读书', rating: 4, day: '2026-03-10' })
    expect(readHomeDraft(8, mine)).toBeNull()
    clearHomeDraft(7, mine)
    expect(readHomeDraft(7, mine)).toBeNull()
  })

  it('keeps two tabs apart: a save in one never deletes the other', () => {
    const [first, second] = [tab(), tab()]
    writeHomeDraft(7, { text: '09:00-10:00 读书', rating: 0, day: '2026-03-10' }, first)
    writeHomeDraft(7, { text: '11:00-12:00 写作', rating: 0, day: '2026-03-10' }, second)
    writeHomeDraft(7, { text: '', rating: 0, day: '2026-03-10' }, first)
    expect(readHomeDraft(7, first)).toBeNull()
    expect(readHomeDraft(7, second)?.text).toBe('11:00-12:00 写作')
  })

  it('hands a draft an older version kept for all windows to the first tab that opens', () => {
    localStorage.setItem('bv-home-draft-v1-7', JSON.stringify({ text: '旧草稿', rating: 2 }))
    const [first, second] = [tab(), tab()]
    expect(readHomeDraft(7, first)).toEqual({ text: '旧草稿', rating: 2, day: null })
    expect(readHomeDraft(7, second)).toBeNull()
    expect(readHomeDraft(7, first)?.text).toBe('旧草稿')
  })

  it.each([
    ['blank text', JSON.stringify({ text: '   ', rating: 2 }), null],
    ['not JSON', '{', null],
    ['a rating out of range and a bad day', JSON.stringify({ text: 'x', rating: 9, day: '3月10日' }), { text: 'x', rating: 0, day: null }],
  ])('reads %s safely', (_name, stored, draft) => {
    const mine = tab()
    mine.set('bv-home-draft-v2-7', stored)
    expect(readHomeDraft(7, mine)).toEqual(draft)
  })
})
