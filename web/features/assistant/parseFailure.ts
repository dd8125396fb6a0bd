// What the panel says when a parse failed, and whether the sentence may be sent again.
import { httpStatus, serviceMessage } from '@/core/api/apiError'

export const PARSE_FAILED_TEXT = '解析失败，请重试'
export const AI_TIMEOUT_TEXT = 'AI 这次没能在限时内答完（内容较长或时间换算较复杂），点重试通常就好了。'

const TIMEOUT_MARKS = [
  'stream has been aborted', 'timeout', 'socket hang up', 'econnreset', 'econnaborted', 'etimedout', 'econnrefused',
  'network error', 'aborted',
]

function bodyCode(error: unknown): unknown {
  const data = (error as { response?: { data?: unknown } } | null)?.response?.data
  return typeof data === 'object' && data !== null ? (data as { code?: unknown }).code : undefined
}

export function classifyParseFailure(error: unknown): { text: string; retry: boolean } {
  const status = httpStatus(error)
  const message = serviceMessage(error)
  if (status === 400 || status === 429) return { text: message || PARSE_FAILED_TEXT, retry: false }
  const said = `${message ?? ''} ${error instanceof Error ? error.message : ''}`.toLowerCase()
  if (status === 504 || bodyCode(error) === 'AI_TIMEOUT' || TIMEOUT_MARKS.some((m) => said.includes(m))) {
    return { text: AI_TIMEOUT_TEXT, retry: true }
  }
  if (status === undefined || status >= 500) return { text: PARSE_FAILED_TEXT, retry: true }
  return { text: message || PARSE_FAILED_TEXT, retry: true }
}
