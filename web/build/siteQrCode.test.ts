import { describe, expect, it } from 'vitest'
import { siteQrPng } from './siteQrCode'

describe('siteQrPng', () => {
  it('draws a PNG of the site address, different for another address', async () => {
    const a = await siteQrPng('https://velquora.example')
    const b = await siteQrPng('https://other.example')
    expect(a.subarray(1, 4).toString('ascii')).toBe('PNG')
    expect(a.equals(b)).toBe(false)
  })
})
