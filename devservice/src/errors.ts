import type { FastifyError, FastifyInstance, FastifyReply, FastifyRequest } from 'fastify'
import { failure } from './envelope'

type ValidationErrors = NonNullable<FastifyError['validation']>

const CLIENT_TEXTS: Record<string, string> = {
  FST_ERR_CTP_INVALID_JSON_BODY: '请求体不是有效的 JSON',
  FST_ERR_CTP_BODY_TOO_LARGE: '请求体过大',
  FST_ERR_CTP_INVALID_MEDIA_TYPE: '不支持的请求格式',
}

function validationText(errors: ValidationErrors): string {
  const first = errors[0]
  if (!first) return '请求参数无效'
  const missing = (first.params as { missingProperty?: string }).missingProperty
  if (first.keyword === 'required' && missing) return `缺少参数：${missing}`
  const field = first.instancePath.replace(/^\//, '').replaceAll('/', '.')
  return field ? `参数 ${field} 无效` : '请求参数无效'
}

/** 4xx answers keep a short text; 5xx details stay in the log. */
export function errorHandler(error: FastifyError, req: FastifyRequest, reply: FastifyReply) {
  if (error.validation) return reply.code(400).send(failure(validationText(error.validation)))
  const status = error.statusCode ?? 500
  if (status >= 500) {
    req.log.error({ err: error }, 'request failed')
    return reply.code(500).send(failure('服务器内部错误，请稍后再试'))
  }
  return reply.code(status).send(failure(CLIENT_TEXTS[error.code] ?? '请求无效'))
}

function jsonError(): FastifyError {
  return Object.assign(new Error('invalid JSON body'), {
    code: 'FST_ERR_CTP_INVALID_JSON_BODY', statusCode: 400, name: 'FastifyError',
  }) as FastifyError
}

/**
 * JSON bodies: an empty body counts as none (fetch-based clients send the JSON content type on
 * bodiless calls), and `__proto__` keys are dropped so no merge can reach a prototype.
 */
export function installJsonParser(app: FastifyInstance): void {
  app.removeContentTypeParser('application/json')
  app.addContentTypeParser('application/json', { parseAs: 'string' }, (_req, body, done) => {
    const text = String(body)
    if (text.trim() === '') return done(null, undefined)
    try {
      done(null, JSON.parse(text, (key, value) => (key === '__proto__' ? undefined : value)))
    } catch {
      done(jsonError(), undefined)
    }
  })
}
