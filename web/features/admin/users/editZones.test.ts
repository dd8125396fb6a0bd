import { describe, expect, it } from 'vitest'
import { EDIT_ZONES, editZoneOptions } from './editZones'

describe('editZoneOptions', () => {
  it.each([
    ['Europe/Paris', [...EDIT_ZONES.map(z => z.value), 'Europe/Paris']],
    ['UTC', EDIT_ZONES.map(z => z.value)],
    ['', EDIT_ZONES.map(z => z.value)],
    [null, EDIT_ZONES.map(z => z.value)],
  ])('for an account in %o offers %j', (own, values) => {
    expect(editZoneOptions(own).map(z => z.value)).toEqual(values)
  })
})
