import { describe, expect, it } from 'vitest'
import { ApiFailure } from '@/core/api/apiError'
import { AI_TIMEOUT_TEXT, classifyParseFailure, PARSE_FAILED_TEXT } from './parseFailure'

const answered = (status: number, data: Record<string, unknown> = {}) => new ApiFailure('x', { status, data: { success: false, ...data } })

describe('parse failures', () => {
  it.each([
    ['a 400 with its message', answered(400, { message: '内容太长' }), '内容太长', false],
    ['a 429 with its message', answered(429, { message: '今日次数已用完' }), '今日次数已用完', false],
    ['a 429 without a message', answered(429), PARSE_FAILED_TEXT, false],
    ['a 504', answered(504, { message: 'gateway' }), AI_TIMEOUT_TEXT, true],
    ['an AI_TIMEOUT code', answered(500, { code: 'AI_TIMEOUT' }), AI_TIMEOUT_TEXT, true],
    ['a socket hang up', new Error('Socket hang up'), AI_TIMEOUT_TEXT, true],
    ['an abort', new DOMException('The operation was aborted.', 'AbortError'), AI_TIMEOUT_TEXT, true],
    ['no answer', new TypeError('Failed to fetch'), PARSE_FAILED_TEXT, true],
    ['a server error', answered(502, { message: 'bad gateway' }), PARSE_FAILED_TEXT, true],
    ['a refusal with its message', answered(403, { message: '无权使用' }), '无权使用', true],
  ])('%s', (_name, error, text, retry) => {
    expect(classifyParseFailure(error)).toEqual({ text, retry })
  })
})
