// Times in the console's tables: zh-CN year, month, day, hour and minute in the device's zone.
export function consoleTime(value: string | null | undefined): string {
  const at = value ? new Date(value) : null
  if (!at || Number.isNaN(at.getTime())) return '-'
  return at.toLocaleString('zh-CN', { year: 'numeric', month: '2-digit', day: '2-digit', hour: '2-digit', minute: '2-digit', hour12: false })
}
