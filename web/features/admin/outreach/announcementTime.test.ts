import { describe, expect, it } from 'vitest'
import { publishedAtToSave, toLocalInput } from './announcementTime'

describe('the announcement time', () => {
  it('keeps the stored instant when the field was not touched', () => {
    const publishedAt = '2026-03-08T07:30:45.123Z'
    const shown = toLocalInput(publishedAt)
    expect(publishedAtToSave(shown, { publishedAt, shown })).toBe(publishedAt)
  })

  it('sends a changed local time as the instant it means here', () => {
    const original = { publishedAt: '2026-03-08T07:30:45.123Z', shown: toLocalInput('2026-03-08T07:30:45.123Z') }
    const later = publishedAtToSave('2026-03-09T10:05', original)
    expect(later).toBe(new Date(2026, 2, 9, 10, 5).toISOString())
    expect(toLocalInput(later!)).toBe('2026-03-09T10:05')
  })

  it.each(['', 'soon'])('has no instant for the field %j', (field) => {
    expect(publishedAtToSave(field)).toBeNull()
    expect(toLocalInput(field === '' ? NaN : field)).toBe('')
  })
})
