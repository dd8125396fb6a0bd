// How the console names an account's role, sign-up method, platforms and times.

const ROLES: Record<string, string> = { super_admin: '超级管理员', admin: '管理员', readonly_admin: '只读管理员', user: '普通用户' }

export function roleLabel(role: string | null | undefined): string {
  return (role && ROLES[role]) || '普通用户'
}

export function registrationLabel(via: string | null | undefined): { text: string; title: string } {
  return via === 'email_code'
    ? { text: '快捷登录', title: '通过邮箱验证码快捷登录/注册' }
    : { text: '激活方式', title: '通过邮箱激活链接注册' }
}

const PLATFORMS: Record<string, string> = { web: '🌐 Web', ios: '📱 iOS', android: '🤖 Android', miniprogram: '💬 小程序' }

export function platformLabel(platform: string | null | undefined): string {
  return (platform && PLATFORMS[platform]) || '❓ 未知'
}

const DEVICES: Record<string, string> = { desktop: '桌面端', mobile: '移动端', tablet: '平板端' }

export function deviceLabel(device: string | null | undefined): string {
  return device ? (DEVICES[device] ?? device) : ''
}

/** Year, month, day, hour and minute in zh-CN, in the viewer's zone unless one is given. */
export function consoleTime(iso: string | null | undefined, timeZone?: string): string {
  const at = iso ? new Date(iso) : null
  if (!at || Number.isNaN(at.getTime())) return ''
  return at.toLocaleString('zh-CN', { year: 'numeric', month: '2-digit', day: '2-digit', hour: '2-digit', minute: '2-digit', hourCycle: 'h23', timeZone })
}

export function lastLoginText(iso: string | null | undefined, timeZone?: string): string {
  return consoleTime(iso, timeZone) || '从未登录'
}
