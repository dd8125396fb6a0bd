// @vitest-environment happy-dom
import { beforeEach, describe, expect, it } from 'vitest'
import { clearHomeDraft, readHomeDraft, writeHomeDraft } from './homeDraftStorage'

beforeEach(() => localStorage.clear())

describe('the quick-input draft', () => {
  it('is kept per account until cleared', () => {
    writeHomeDraft(7, { text: '09:00-10:00 读书', rating: 4 })
    expect(readHomeDraft(7)).toEqual({ text: '09:00-10:00 读书', rating: 4 })
    expect(readHomeDraft(8)).toBeNull()
    clearHomeDraft(7)
    expect(readHomeDraft(7)).toBeNull()
  })

  it.each([
    ['blank text', JSON.stringify({ text: '   ', rating: 2 }), null],
    ['not JSON', '{', null],
    ['a rating out of range', JSON.stringify({ text: 'x', rating: 9 }), { text: 'x', rating: 0 }],
  ])('reads %s safely', (_name, stored, draft) => {
    localStorage.setItem('bv-home-draft-v1-7', stored)
    expect(readHomeDraft(7)).toEqual(draft)
  })
})
