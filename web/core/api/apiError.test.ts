import { AxiosError } from 'axios'
import { describe, expect, it } from 'vitest'
import { ApiFailure, apiErrorText, loggable } from './apiError'

const withBody = (status: number, data: unknown) =>
  new AxiosError('Request failed with status code ' + status, 'ERR_BAD_REQUEST', undefined, null, {
    status, data, statusText: '', headers: {}, config: { headers: {} } as never,
  })

describe('the text a view shows for a failed call', () => {
  it.each([
    ["the service's message", withBody(400, { success: false, message: '标题不能为空' }), '标题不能为空'],
    ["the service's error when there is no message", withBody(409, { success: false, error: '时间重叠' }), '时间重叠'],
    ['a failure this front end raised', new ApiFailure('时间记录缺少开始或结束时间'), '时间记录缺少开始或结束时间'],
    ['a plain error of ours', new Error('该时间在当前时区不存在，请选择其他时间'), '该时间在当前时区不存在，请选择其他时间'],
    ['a body without texts', withBody(500, '<html>'), '保存失败'],
    ['a transport failure in English', new AxiosError('Network Error', 'ERR_NETWORK'), '保存失败'],
    ["fetch's network failure", new TypeError('Failed to fetch'), '保存失败'],
    ['an abort', new DOMException('The operation was aborted.', 'AbortError'), '保存失败'],
    ['something that is not an error', 'boom', '保存失败'],
  ])('%s', (_name, error, text) => {
    expect(apiErrorText(error, '保存失败')).toBe(text)
  })
})

describe('what reaches the console', () => {
  it('never includes the request and its bearer header', () => {
    const error = withBody(401, { message: '未登录' })
    error.config = { headers: { Authorization: 'Bearer secret-tok' } } as never
    expect(JSON.stringify(loggable(error))).not.toContain('secret-tok')
    expect(loggable(error)).toEqual({ name: 'AxiosError', status: 401, message: '未登录' })
  })
})
