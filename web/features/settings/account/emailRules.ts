// E-mail rules of the account group: the WeChat placeholder address and the shape of a real one.

export function isWechatPlaceholderEmail(email: string | null | undefined): boolean {
  return typeof email === 'string' && email.toLowerCase().endsWith('@wechat.user')
}

/** No spaces, exactly one at sign, a dot in the part after it. */
export function looksLikeEmail(email: string): boolean {
  return /^[^\s@]+@[^\s@]*\.[^\s@]*$/.test(email) && /@[^\s@]*[^.\s@][^\s@]*$/.test(email)
}

/** The deletion dialog's check: the typed address, trimmed, equals the account's ignoring case. */
export function confirmsAccountEmail(typed: string, account: string): boolean {
  return typed.trim().toLowerCase() === account.trim().toLowerCase() && account.trim() !== ''
}
