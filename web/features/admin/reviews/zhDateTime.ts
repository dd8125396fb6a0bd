/** An instant as zh-CN local date and time; '' for a missing or unreadable one. */
export function zhDateTime(value: string | null | undefined): string {
  const t = value ? Date.parse(value) : NaN
  return Number.isFinite(t) ? new Date(t).toLocaleString('zh-CN', { hour12: false }) : ''
}
