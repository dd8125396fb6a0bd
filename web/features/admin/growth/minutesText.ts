/** "{m} 分钟" below an hour, else "{h}小时{m}分" or "{h}小时". */
export function minutesText(value: unknown): string {
  const total = Math.max(0, Math.round(Number(value) || 0))
  if (total < 60) return `${total} 分钟`
  const h = Math.floor(total / 60)
  const m = total % 60
  return m ? `${h}小时${m}分` : `${h}小时`
}
