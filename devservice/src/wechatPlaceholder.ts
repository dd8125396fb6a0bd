// Accounts made through WeChat alone carry a placeholder address on this domain.
export const WECHAT_PLACEHOLDER_DOMAIN = 'wechat.user'

export function isWechatPlaceholder(email: string): boolean {
  return email.toLowerCase().endsWith(`@${WECHAT_PLACEHOLDER_DOMAIN}`)
}
