// Texts of the operating and monthly reports.

export const PLATFORM_LABELS: Readonly<Record<string, string>> = { web: 'Web', ios: 'iOS', android: 'Android', miniprogram: '小程序', unknown: '未知' }
export const REGISTRATION_LABELS: Readonly<Record<string, string>> = { email_code: '邮箱验证码', email_password: '邮箱密码' }
const RISK_LABELS: Readonly<Record<string, string>> = { high: '高风险', medium: '需关注', low: '正常' }

export function riskLabel(level: string): string {
  return RISK_LABELS[level] ?? RISK_LABELS.low!
}

/** A month-over-month change: null when last month was 0. */
export function changeText(changeRate: number | null | undefined): string {
  if (changeRate === null || changeRate === undefined || !Number.isFinite(changeRate)) return '上月为 0，暂无可比率'
  if (changeRate === 0) return '与上月持平'
  return `较上月 ${changeRate > 0 ? '+' : ''}${changeRate}%`
}

export function durationText(minutes: number): string {
  const m = Math.max(0, Math.round(minutes || 0))
  return m < 60 ? `${m} 分钟` : `${Math.floor(m / 60)} 小时 ${m % 60} 分钟`
}

/** The rendered report's text for the clipboard and the text file. */
export function tidyReportText(text: string): string {
  return text.replace(/(?:\r?\n){3,}/g, '\n\n').trim()
}

/** The failure text of a report request: the service's message, else the error's, else the panel's own. */
export function reportFailure(error: unknown, fallback: string): string {
  const e = error as { response?: { data?: { message?: unknown } }; message?: unknown } | null
  const service = e?.response?.data?.message
  if (typeof service === 'string' && service) return service
  return typeof e?.message === 'string' && e.message ? e.message : fallback
}

/** This month as "YYYY-MM" in local time. */
export function currentMonth(now: Date = new Date()): string {
  return `${now.getFullYear()}-${String(now.getMonth() + 1).padStart(2, '0')}`
}
