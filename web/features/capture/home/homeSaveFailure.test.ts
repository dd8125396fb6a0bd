import { AxiosError, type AxiosResponse } from 'axios'
import { describe, expect, it } from 'vitest'
import { ApiFailure } from '@/core/api/apiError'
import { appI18n } from '@/core/i18n/appI18n'
import { mayHaveBeenStored, saveFailureText } from './homeSaveFailure'

const t = (key: string, params?: Record<string, unknown>) => appI18n.global.t(key, params ?? {})

function answered(status: number, data: unknown = {}): AxiosError {
  const response = { status, data, statusText: '', headers: {}, config: { headers: {} } } as AxiosResponse
  return new AxiosError(`Request failed with status code ${status}`, 'ERR_BAD_REQUEST', undefined, null, response)
}

describe('saveFailureText', () => {
  it.each([
    ['408', answered(408, { message: '慢' }), '请求超时：记录内容过长，服务器处理超时。请精简内容或分成多条记录。'],
    ['413', answered(413), '请求体过大：单次提交的数据量超过限制。请减少内容或分批保存。'],
    ['400 with the service text', answered(400, { message: '开始时间无效' }), '开始时间无效'],
    ['400 without it', answered(400), '数据验证失败：请检查输入内容格式。'],
    ['409 with the service text', answered(409, { error: '与 09:00 的记录重叠' }), '与 09:00 的记录重叠'],
    ['409 without it', answered(409), '该时间段已经录入，请不要重复录入'],
    ['500 with a message', answered(500, { message: '服务器忙' }), '服务器忙'],
    ['502 without one', answered(502, '<html>'), '保存失败（错误代码 502）：Request failed with status code 502'],
    ['an answer without success', new ApiFailure('保存记录失败', { status: 200, data: { success: false } }), '保存记录失败'],
    ['a time-out', new AxiosError('timeout of 10000ms exceeded', 'ECONNABORTED'), '请求超时：网络响应缓慢或记录内容过长。请检查网络连接或精简内容。'],
    ['a dropped connection', new AxiosError('Network Error', 'ERR_NETWORK'), '保存失败，请重试'],
    ['an error of our own', new Error('无法生成记录'), '保存失败：无法生成记录'],
    ['something without a message', 'boom', '保存失败，请重试'],
  ])('%s', (_name, error, text) => {
    expect(saveFailureText(error, t)).toBe(text)
  })
})

describe('mayHaveBeenStored', () => {
  it.each([
    ['a time-out', new AxiosError('timeout of 10000ms exceeded', 'ECONNABORTED'), true],
    ['a dropped connection', new AxiosError('Network Error', 'ERR_NETWORK'), true],
    ['a 502 from a proxy', answered(502, '<html>'), true],
    ['a 500 without a body', answered(500, undefined), true],
    ['a 500 the service explains', answered(500, { message: '服务器忙' }), false],
    ['a 409', answered(409), false],
    ['a request we cancelled', new AxiosError('canceled', 'ERR_CANCELED'), false],
    ['an error of our own', new Error('无法生成记录'), false],
  ])('%s: %s', (_name, error, maybe) => {
    expect(mayHaveBeenStored(error)).toBe(maybe)
  })
})
