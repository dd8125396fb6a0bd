import { describe, expect, it } from 'vitest'
import { HOST, makeApp, type TestApp } from '../testApp'

const PNG = Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), Buffer.alloc(16)])
const JPEG = Buffer.concat([Buffer.from([0xff, 0xd8, 0xff, 0xe0]), Buffer.alloc(16)])

function form(parts: Array<{ field: string; name: string; bytes: Buffer }>) {
  const boundary = '----velquora-test'
  const chunks = parts.flatMap((p) => [
    Buffer.from(`--${boundary}\r\nContent-Disposition: form-data; name="${p.field}"; filename="${p.name}"\r\nContent-Type: image/png\r\n\r\n`),
    p.bytes, Buffer.from('\r\n'),
  ])
  return { payload: Buffer.concat([...chunks, Buffer.from(`--${boundary}--\r\n`)]), type: `multipart/form-data; boundary=${boundary}` }
}

async function upload(t: TestApp, url: string, parts: Parameters<typeof form>[0], headers: Record<string, string> = {}) {
  const { payload, type } = form(parts)
  const res = await t.app.inject({
    method: 'POST', url, payload,
    headers: { host: HOST, authorization: `Bearer ${t.demoToken}`, 'content-type': type, ...headers },
  })
  return { status: res.statusCode, body: res.json() }
}

describe('uploads', () => {
  it('takes an image, serves it with CORS for the app origin, and deletes it', async () => {
    const t = makeApp()
    const res = await upload(t, '/api/upload/image', [{ field: 'image', name: '截图.png', bytes: PNG }])
    expect(res.status).toBe(200)
    expect(res.body.data).toMatchObject({ originalName: '截图.png', size: PNG.length })
    const path: string = res.body.data.imagePath
    expect(path).toMatch(/^\/uploads\/images\/[0-9a-f]{24}\.png$/)
    const served = await t.app.inject({ method: 'GET', url: path, headers: { host: HOST, origin: 'http://localhost:4173' } })
    expect(served.statusCode).toBe(200)
    expect(served.headers['content-type']).toBe('image/png')
    expect(served.headers['access-control-allow-origin']).toBe('http://localhost:4173')
    expect(served.rawPayload.equals(PNG)).toBe(true)
    expect((await t.call('DELETE', '/api/upload/image', { token: t.demoToken, body: { imagePath: path } })).status).toBe(200)
    expect((await t.app.inject({ method: 'GET', url: path, headers: { host: HOST } })).statusCode).toBe(404)
  })

  it('takes several images under "images"', async () => {
    const t = makeApp()
    const res = await upload(t, '/api/upload/images', [{ field: 'images', name: 'a.png', bytes: PNG }, { field: 'images', name: 'b.jpg', bytes: JPEG }])
    expect(res.body.data.map((u: { imagePath: string }) => u.imagePath.slice(-4))).toEqual(['.png', '.jpg'])
  })

  it.each([
    ['bytes that are no image', 'image', Buffer.from('<svg onload=alert(1)>')],
    ['the wrong field', 'file', PNG],
  ])('refuses %s', async (_name, field, bytes) => {
    const t = makeApp()
    const res = await upload(t, '/api/upload/image', [{ field, name: 'x.png', bytes }])
    expect(res.status).toBe(400)
    expect(t.state.uploads.size).toBe(0)
  })

  it('needs a token', async () => {
    const t = makeApp()
    const res = await upload(t, '/api/upload/image', [{ field: 'image', name: 'x.png', bytes: PNG }], { authorization: '' })
    expect(res.status).toBe(401)
  })
})
