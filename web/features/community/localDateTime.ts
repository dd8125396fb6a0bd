// The local date and time the community and its conversations show; empty for an unreadable instant.
export function localDateTime(iso: string | null | undefined): string {
  const at = new Date(iso ?? '')
  return Number.isNaN(at.getTime()) ? '' : at.toLocaleString('zh-CN', { hour12: false })
}
