// What a return from the WeChat sign-in asks of the sign-in page, read from its address query.

export type WechatReturn =
  | { kind: 'token'; token: string; newUser: boolean }
  | { kind: 'error'; messageKey: string }
  | null

type Query = Record<string, unknown>

const ERROR_KEYS: Record<string, string> = {
  no_code: 'auth.errors.wechatNoCode',
  no_unionid: 'auth.errors.wechatNoUnionid',
  callback_failed: 'auth.errors.wechatFailed',
}

function text(value: unknown): string {
  if (Array.isArray(value)) value = value[0]
  return typeof value === 'string' ? value : ''
}

export function readWechatReturn(query: Query): WechatReturn {
  const token = text(query.token)
  if (text(query.from) === 'wechat' && token) return { kind: 'token', token, newUser: text(query.new_user) === '1' }
  if ('error' in query && query.error !== undefined) {
    return { kind: 'error', messageKey: ERROR_KEYS[text(query.error)] ?? 'auth.errors.loginFailed' }
  }
  return null
}
