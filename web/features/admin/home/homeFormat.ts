// Number and chart helpers of the console home.

/** zh-CN grouping, no decimals; a missing value as "—". */
export function formatCount(value: unknown): string {
  const n = typeof value === 'number' ? value : value === null || value === undefined || value === '' ? NaN : Number(value)
  return Number.isFinite(n) ? Math.round(n).toLocaleString('zh-CN', { maximumFractionDigits: 0 }) : '—'
}

/** The small trend cards' polyline in a 560 x 180 box. */
export function trendPoints(values: number[]): string {
  const max = Math.max(1, ...values)
  const n = values.length
  return values.map((v, i) => `${30 + (i / Math.max(1, n - 1)) * 510},${150 - (v / max) * 130}`).join(' ')
}

/** Only a plain primary click without modifier keys is the page's own: the rest stay the browser's. */
export function isPlainPrimaryClick(event: MouseEvent): boolean {
  return event.button === 0 && !event.ctrlKey && !event.metaKey && !event.shiftKey && !event.altKey
}

export const USAGE_PLATFORM_LABELS: Readonly<Record<string, string>> = {
  web: 'Web网页', ios: 'iOS应用', android: 'Android应用', miniprogram: '微信小程序', 'desktop-macos': 'macOS桌面', 'desktop-windows': 'Windows桌面',
}
export const HOME_PLATFORM_LABELS: Readonly<Record<string, string>> = {
  web: '网页', miniapp: '小程序', miniprogram: '小程序', wechat_miniapp: '小程序', ios: 'iOS App', android: '安卓', desktop: '桌面',
}
export const DEVICE_LABELS: Readonly<Record<string, string>> = { desktop: '桌面端', mobile: '移动端', tablet: '平板端' }

export function labelOf(table: Readonly<Record<string, string>>, value: string | undefined): string {
  return value ? table[value] ?? value : ''
}

const DESKTOP_SYSTEMS: Readonly<Record<string, string>> = { macos: 'macOS', windows: 'Windows', linux: 'Linux' }

/** The home table's label; the desktop apps report their system ("desktop-macos"), shown beside "桌面". */
export function homePlatformLabel(value: string | undefined): string {
  const system = value?.startsWith('desktop-') ? value.slice('desktop-'.length) : ''
  if (system && !(value! in HOME_PLATFORM_LABELS)) return `${HOME_PLATFORM_LABELS.desktop}（${DESKTOP_SYSTEMS[system] ?? system}）`
  return labelOf(HOME_PLATFORM_LABELS, value)
}
