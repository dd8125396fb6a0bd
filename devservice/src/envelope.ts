import type { FastifyReply } from 'fastify'

export interface Envelope<T = unknown> {
  success: boolean
  data?: T
  message?: string
  error?: string
  code?: string
}

export function ok<T>(data: T, message?: string): Envelope<T> {
  return message === undefined ? { success: true, data } : { success: true, data, message }
}

// Callers read either `message` or `error`, so a failure carries the text in both.
export function failure(message: string, code?: string): Envelope<never> {
  return code === undefined
    ? { success: false, message, error: message }
    : { success: false, message, error: message, code }
}

export function fail(reply: FastifyReply, status: number, message: string, code?: string): Envelope<never> {
  reply.code(status)
  return failure(message, code)
}
