import { describe, expect, it } from 'vitest'
import { createUser } from '../accounts'
import { adminToken } from '../admin/adminTestSupport'
import { HOST, makeApp } from '../testApp'

const PATH = '/uploads/images/shot.png'

function fetchImage(t: ReturnType<typeof makeApp>, name: string, token?: string) {
  const headers: Record<string, string> = { host: HOST, ...(token ? { authorization: `Bearer ${token}` } : {}) }
  return t.app.inject({ method: 'GET', url: `/api/feedback-attachments/${name}`, headers })
}

function withFeedbackImage() {
  const t = makeApp()
  t.state.uploads.set(PATH, { userId: 1, type: 'image/png', bytes: Buffer.from([0x89, 0x50, 0x4e, 0x47]), originalName: 'shot.png' })
  const other = createUser(t.state, { email: 'b@velquora.test', nickname: 'B', passwordHash: null, emailVerified: true })
  return { t, otherToken: t.state.createSession(other.id) }
}

describe('GET /feedback-attachments/:name', () => {
  it('answers the author of the feedback that holds the image, with its bare type, and no one else', async () => {
    const { t, otherToken } = withFeedbackImage()
    expect((await fetchImage(t, 'shot.png', t.demoToken)).statusCode).toBe(404)
    const made = await t.call('POST', '/api/feedback', { token: t.demoToken, body: { content: '导出的文件打不开，请帮忙看看', images: [PATH] } })
    expect(made.status).toBe(201)

    const own = await fetchImage(t, 'shot.png', t.demoToken)
    expect(own.statusCode).toBe(200)
    expect(own.headers['content-type']).toBe('image/png')
    expect((await fetchImage(t, 'shot.png', otherToken)).statusCode).toBe(404)
    expect((await fetchImage(t, 'shot.png')).statusCode).toBe(401)
    expect((await fetchImage(t, 'other.png', t.demoToken)).statusCode).toBe(404)

    // The operators read any feedback image with an admin token; a stray upload stays private even to them.
    const operator = await adminToken(t, 'admin@velquora.test')
    expect((await fetchImage(t, 'shot.png', operator)).statusCode).toBe(200)
    t.state.uploads.set('/uploads/images/stray.png', { userId: 1, type: 'image/png', bytes: Buffer.from([1]), originalName: 'stray.png' })
    expect((await fetchImage(t, 'stray.png', operator)).statusCode).toBe(404)
  })

  it('answers as an SVG or a redirect while the test switches say so', async () => {
    const { t } = withFeedbackImage()
    await t.call('POST', '/api/feedback', { token: t.demoToken, body: { content: '导出的文件打不开，请帮忙看看', images: [PATH] } })
    const flip = (body: object) => t.app.inject({ method: 'PUT', url: '/__dev/feedback-attachments', headers: { host: HOST }, payload: body })

    await flip({ svg: true })
    expect((await fetchImage(t, 'shot.png', t.demoToken)).headers['content-type']).toBe('image/svg+xml')
    await flip({ svg: false, redirect: true })
    expect((await fetchImage(t, 'shot.png', t.demoToken)).statusCode).toBe(302)
    await t.call('POST', '/__dev/reset')
    expect(t.state.feedbackAttachmentFaults.size).toBe(0)
  })
})
