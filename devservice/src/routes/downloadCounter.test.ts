import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

describe('POST /admin/downloads/record', () => {
  it('counts per platform and version without a session', async () => {
    const t = makeApp()
    const send = (body: unknown) => t.call('POST', '/api/admin/downloads/record', { body })
    expect((await send({ platform: 'macos', version: '2.0.0' })).body.data.count).toBe(1)
    expect((await send({ platform: 'macos', version: '2.0.0' })).body.data.count).toBe(2)
    expect((await send({ platform: 'windows-exe', version: '2.0.0' })).body.data.count).toBe(1)
  })

  it.each([
    [{ platform: 'macos' }],
    [{ platform: 'mac os', version: '2.0.0' }],
    [{ platform: 'macos', version: '2.0.0; drop' }],
  ])('refuses %j', async (body) => {
    const t = makeApp()
    expect((await t.call('POST', '/api/admin/downloads/record', { body })).status).toBe(400)
  })
})
