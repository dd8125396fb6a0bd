// Preference charts: entries cleaned and sorted, shares as text, ring segments with "其他" past six.

export interface PreferenceEntry {
  preferenceValue?: unknown
  preferenceLabel?: unknown
  currentUsers?: unknown
  selectionEvents?: unknown
}

export interface PreferenceRow {
  key: string
  label: string
  users: number
  events: number
}

export interface RingSegment {
  key: string
  label: string
  users: number
  colour: string
  members?: string
}

export const SERIES_COLOURS = ['#5b5bd6', '#30a46c', '#f5a524', '#3e8ed0', '#e5484d']
export const GREY = '#b4b4c4'

const whole = (value: unknown) => {
  const n = Number(value)
  return Number.isFinite(n) && n >= 0 ? Math.floor(n) : 0
}

export function preferenceRows(entries: unknown): PreferenceRow[] {
  return (Array.isArray(entries) ? (entries as PreferenceEntry[]) : [])
    .map(e => {
      const key = String(e?.preferenceValue ?? '')
      const label = typeof e?.preferenceLabel === 'string' && e.preferenceLabel ? e.preferenceLabel : key
      return { key, label, users: whole(e?.currentUsers), events: whole(e?.selectionEvents) }
    })
    .sort((a, b) => b.users - a.users || a.key.localeCompare(b.key))
}

export function shareText(users: number, total: number): string {
  if (total <= 0) return '—'
  const share = (users / total) * 100
  if (share > 0 && share < 0.1) return '<0.1%'
  return `${share.toFixed(1)}%`
}

export function ringSegments(rows: PreferenceRow[]): RingSegment[] {
  const withUsers = rows.filter(r => r.users > 0)
  const colourOf = (i: number) => (i < 5 ? SERIES_COLOURS[i]! : GREY)
  if (withUsers.length <= 6) return withUsers.map((r, i) => ({ key: r.key, label: r.label, users: r.users, colour: colourOf(i) }))
  const rest = withUsers.slice(5)
  return [
    ...withUsers.slice(0, 5).map((r, i) => ({ key: r.key, label: r.label, users: r.users, colour: colourOf(i) })),
    { key: '__other', label: '其他', users: rest.reduce((n, r) => n + r.users, 0), colour: GREY, members: rest.map(r => r.label).join('、') },
  ]
}
