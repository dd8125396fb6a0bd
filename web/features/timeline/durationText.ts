// The duration phrases of the timeline, each from whole minutes.

/** "{m} 分钟", "{h} 小时" or "{h} 小时 {m} 分钟". */
export function spacedDuration(minutes: number): string {
  const h = Math.floor(minutes / 60)
  const m = minutes % 60
  if (h === 0) return `${m} 分钟`
  return m === 0 ? `${h} 小时` : `${h} 小时 ${m} 分钟`
}

/** "{h}小时{m}分钟", "{h}小时" or "{m}分钟" (the card's total). */
export function compactDuration(minutes: number): string {
  const h = Math.floor(minutes / 60)
  const m = minutes % 60
  if (h === 0) return `${m}分钟`
  return m === 0 ? `${h}小时` : `${h}小时${m}分钟`
}

/** "{h}h{m}m", "{h}小时" or "{m}分钟" (a card record). */
export function cardRecordDuration(minutes: number): string {
  const h = Math.floor(minutes / 60)
  const m = minutes % 60
  if (h === 0) return `${m}分钟`
  return m === 0 ? `${h}小时` : `${h}h${m}m`
}

/** "{h}h{m}m", only minutes and "m" under an hour (the search's totals). */
export function hoursMinutes(minutes: number): string {
  const h = Math.floor(minutes / 60)
  return h === 0 ? `${minutes}m` : `${h}h${minutes % 60}m`
}
