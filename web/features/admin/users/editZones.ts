// The edit dialog's time zones: the four offered, plus the account's own when it is none of them,
// so that saving sends it back unchanged instead of moving the account to the first choice.

export interface ZoneOption {
  value: string
  label: string
}

export const EDIT_ZONES: readonly ZoneOption[] = [
  { value: 'Asia/Shanghai', label: 'Asia/Shanghai (北京时间)' },
  { value: 'UTC', label: 'UTC (世界标准时间)' },
  { value: 'America/New_York', label: 'America/New_York (纽约时间)' },
  { value: 'Europe/London', label: 'Europe/London (伦敦时间)' },
]

export const DEFAULT_EDIT_ZONE = 'Asia/Shanghai'

export function editZoneOptions(own: string | null | undefined): readonly ZoneOption[] {
  if (!own || EDIT_ZONES.some(z => z.value === own)) return EDIT_ZONES
  return [...EDIT_ZONES, { value: own, label: own }]
}
