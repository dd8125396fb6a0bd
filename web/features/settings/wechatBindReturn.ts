// The return of a WeChat sign-in binding to /settings: a success is believed only when the
// reloaded binding says so, since anyone can craft `bind_success=1`.

const BIND_ERRORS: Readonly<Record<string, string>> = {
  already_bound: '该微信号已绑定其他账号',
  user_already_bound: '当前账号已绑定其他微信',
  bind_failed: '绑定失败，请重试',
}

export type BindReturn = { kind: 'success' } | { kind: 'error'; text: string } | null

export function readBindReturn(query: Record<string, unknown>): BindReturn {
  if (query.bind_success === '1') return { kind: 'success' }
  const error = query.bind_error
  if (error === undefined) return null
  const text = typeof error === 'string' && Object.hasOwn(BIND_ERRORS, error) ? BIND_ERRORS[error]! : '绑定失败'
  return { kind: 'error', text }
}

export function bindSuccessText(isBound: boolean): { ok: boolean; text: string } {
  return isBound ? { ok: true, text: '微信绑定成功！' } : { ok: false, text: '绑定失败' }
}
