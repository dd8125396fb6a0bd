import { describe, expect, it } from 'vitest'
import { makeApp } from '../testApp'

describe('the /download/ folder', () => {
  it('serves the shipped catalogue without a token and uncached', async () => {
    const t = makeApp()
    const answer = await t.call('GET', '/download/releases.json')
    expect(answer.status).toBe(200)
    expect(answer.headers['cache-control']).toBe('no-store')
    expect(answer.body).toMatchObject({ schemaVersion: 1, platforms: { macos: { published: true, version: '3.0.3' } } })
  })

  it('answers as swapped by the dev control until reset, and is out of reach of /api faults', async () => {
    const t = makeApp()
    await t.call('POST', '/__dev/faults', { body: { path: '*', status: 500 } })
    expect((await t.call('GET', '/download/releases.json')).status).toBe(200)
    await t.call('PUT', '/__dev/downloads/releases.json', { body: { status: 500, body: { broken: true } } })
    expect(await t.call('GET', '/download/releases.json')).toMatchObject({ status: 500, body: { broken: true } })
    await t.call('DELETE', '/__dev/downloads')
    expect((await t.call('GET', '/download/releases.json')).status).toBe(200)
    await t.call('PUT', '/__dev/downloads/releases.json', { body: { body: { schemaVersion: 2 } } })
    await t.call('POST', '/__dev/reset')
    expect((await t.call('GET', '/download/releases.json')).body).toMatchObject({ schemaVersion: 1 })
  })

  it('serves nothing else', async () => {
    expect((await makeApp().call('GET', '/download/packages.txt')).status).toBe(404)
  })
})
