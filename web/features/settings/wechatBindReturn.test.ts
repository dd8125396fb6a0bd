import { describe, expect, it } from 'vitest'
import { bindSuccessText, readBindReturn } from './wechatBindReturn'

describe('the WeChat binding return', () => {
  it.each([
    [{ bind_error: 'already_bound' }, { kind: 'error', text: '该微信号已绑定其他账号' }],
    [{ bind_error: 'user_already_bound' }, { kind: 'error', text: '当前账号已绑定其他微信' }],
    [{ bind_error: 'bind_failed' }, { kind: 'error', text: '绑定失败，请重试' }],
    [{ bind_error: 'toString' }, { kind: 'error', text: '绑定失败' }],
    [{ bind_success: '1' }, { kind: 'success' }],
    [{ bind_success: 'yes' }, null],
  ])('reads %j', (query, expected) => {
    expect(readBindReturn(query)).toEqual(expected)
  })

  it('reports a success only when the reloaded binding says bound', () => {
    expect(bindSuccessText(true)).toEqual({ ok: true, text: '微信绑定成功！' })
    expect(bindSuccessText(false)).toEqual({ ok: false, text: '绑定失败' })
  })
})
