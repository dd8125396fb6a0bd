import { randomBytes } from 'node:crypto'
import multipart from '@fastify/multipart'
import type { FastifyPluginAsync, FastifyReply, FastifyRequest } from 'fastify'
import { imageKindOf } from '../journal/imageSignature'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State } from '../state'

const FILE_MAX = 10 * 1024 * 1024
const FILES_MAX = 9
const NAME_MAX = 255
export const UPLOAD_PREFIX = '/uploads/images/'

interface Uploaded { imagePath: string; originalName: string; size: number }

/** Image uploads of the signed-in user, kept in memory; only image bytes are taken. */
export const uploadRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))
  await app.register(multipart, { limits: { fileSize: FILE_MAX, files: FILES_MAX, fields: 0 } })

  async function take(req: FastifyRequest, reply: FastifyReply, field: string, many: boolean): Promise<Uploaded[] | null> {
    if (!req.isMultipart()) return reply.send(fail(reply, 400, '请以 multipart/form-data 上传图片')), null
    const taken: Uploaded[] = []
    try {
      for await (const part of req.files()) {
        const bytes = await part.toBuffer()
        if (part.fieldname !== field) return reply.send(fail(reply, 400, `图片字段应为 ${field}`)), null
        const kind = imageKindOf(bytes)
        if (!kind) return reply.send(fail(reply, 400, '只支持 PNG、JPEG、GIF 或 WebP 图片')), null
        const imagePath = `${UPLOAD_PREFIX}${randomBytes(12).toString('hex')}.${kind.ext}`
        const originalName = (part.filename || 'image').slice(0, NAME_MAX)
        state.uploads.set(imagePath, { userId: req.user.id, type: kind.type, bytes, originalName, uploadedAt: state.nowIso() })
        taken.push({ imagePath, originalName, size: bytes.length })
        if (!many) break
      }
    } catch (e) {
      const code = (e as { code?: string }).code
      if (code === 'FST_REQ_FILE_TOO_LARGE') return reply.send(fail(reply, 413, '图片不能超过 10MB')), null
      if (code === 'FST_FILES_LIMIT') return reply.send(fail(reply, 400, `一次最多上传 ${FILES_MAX} 张图片`)), null
      throw e
    }
    if (taken.length === 0) return reply.send(fail(reply, 400, '没有收到图片')), null
    return taken
  }

  app.post('/upload/image', async (req, reply) => {
    const taken = await take(req, reply, 'image', false)
    return taken ? ok(taken[0], '上传成功') : reply
  })

  app.post('/upload/images', async (req, reply) => {
    const taken = await take(req, reply, 'images', true)
    return taken ? ok(taken, '上传成功') : reply
  })

  app.delete<{ Body: { imagePath?: unknown } }>('/upload/image', async (req, reply) => {
    const path = req.body?.imagePath
    const held = typeof path === 'string' ? state.uploads.get(path.replace(/^https?:\/\/[^/]+/, '')) : undefined
    if (!held || held.userId !== req.user.id) return fail(reply, 404, '图片不存在')
    state.uploads.delete((path as string).replace(/^https?:\/\/[^/]+/, ''))
    return ok({ deleted: true })
  })
}

/** The uploaded files, public by their unguessable names; the CORS hook lets canvases read them. */
export const uploadFilesRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.get<{ Params: { name: string } }>(`${UPLOAD_PREFIX}:name`, async (req, reply) => {
    const held = state.uploads.get(`${UPLOAD_PREFIX}${req.params.name}`)
    if (!held) return fail(reply, 404, '图片不存在')
    return reply.header('Content-Type', held.type).header('Cache-Control', 'private, max-age=3600').send(held.bytes)
  })
}
