// The editor's local date-and-time field (minute precision) and the instant sent to the service.

const pad = (n: number) => String(n).padStart(2, '0')

/** "YYYY-MM-DDTHH:mm" in the device's zone, or "" for what is not a time. */
export function toLocalInput(value: string | number | Date): string {
  const at = new Date(value)
  if (Number.isNaN(at.getTime())) return ''
  return `${at.getFullYear()}-${pad(at.getMonth() + 1)}-${pad(at.getDate())}T${pad(at.getHours())}:${pad(at.getMinutes())}`
}

/** The instant to save: the stored one while the field still shows it, so seconds are not cut off. */
export function publishedAtToSave(field: string, original?: { publishedAt: string; shown: string }): string | null {
  if (original && field === original.shown) return original.publishedAt
  const at = field ? new Date(field) : new Date(NaN)
  return Number.isNaN(at.getTime()) ? null : at.toISOString()
}
