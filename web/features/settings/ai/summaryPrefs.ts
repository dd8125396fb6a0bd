// The journal AI's writing style (`aiSummaryPrefs`): every value outside its list reads as "default".

export const SUMMARY_TONES = { default: '默认', warm: '温暖陪伴', plain: '简洁客观', encouraging: '积极鼓励', sharp: '直接务实' } as const
export const SUMMARY_LENGTHS = { default: '默认', short: '200字以内', medium: '300-500字', long: '600-800字' } as const
export const SUMMARY_PERSONS = { default: '默认', first: '第一人称「我」', second: '第二人称「你」' } as const
export const SUMMARY_CUSTOM_MAX = 300

export interface SummaryPrefs {
  tone: keyof typeof SUMMARY_TONES
  length: keyof typeof SUMMARY_LENGTHS
  person: keyof typeof SUMMARY_PERSONS
  custom: string
}

export interface AiSummaryPrefs {
  daily: SummaryPrefs
  weekly: SummaryPrefs
}

function pick<T extends object>(table: T, value: unknown): keyof T {
  return typeof value === 'string' && Object.hasOwn(table, value) ? (value as keyof T) : ('default' as keyof T)
}

export function normalizeSummaryPrefs(value: unknown): SummaryPrefs {
  const raw = typeof value === 'object' && value !== null ? (value as Record<string, unknown>) : {}
  return {
    tone: pick(SUMMARY_TONES, raw.tone),
    length: pick(SUMMARY_LENGTHS, raw.length),
    person: pick(SUMMARY_PERSONS, raw.person),
    custom: typeof raw.custom === 'string' ? Array.from(raw.custom).slice(0, SUMMARY_CUSTOM_MAX).join('') : '',
  }
}

export function normalizeAiSummaryPrefs(value: unknown): AiSummaryPrefs {
  const raw = typeof value === 'object' && value !== null ? (value as Record<string, unknown>) : {}
  return { daily: normalizeSummaryPrefs(raw.daily), weekly: normalizeSummaryPrefs(raw.weekly) }
}

export function isDefaultSummaryPrefs(prefs: SummaryPrefs): boolean {
  return prefs.tone === 'default' && prefs.length === 'default' && prefs.person === 'default' && prefs.custom.trim() === ''
}
