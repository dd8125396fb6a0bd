// The journal AI's writing style (`aiSummaryPrefs`): every value outside its list reads as "default".
// Each value's label is a settings-page text under `aiPrefs` (tone, length, person).

export const SUMMARY_TONES = ['default', 'warm', 'plain', 'encouraging', 'sharp'] as const
export const SUMMARY_LENGTHS = ['default', 'short', 'medium', 'long'] as const
export const SUMMARY_PERSONS = ['default', 'first', 'second'] as const
export const SUMMARY_CUSTOM_MAX = 300

export interface SummaryPrefs {
  tone: (typeof SUMMARY_TONES)[number]
  length: (typeof SUMMARY_LENGTHS)[number]
  person: (typeof SUMMARY_PERSONS)[number]
  custom: string
}

export interface AiSummaryPrefs {
  daily: SummaryPrefs
  weekly: SummaryPrefs
}

function pick<T extends string>(values: readonly T[], value: unknown): T {
  return (values as readonly unknown[]).includes(value) ? (value as T) : ('default' as T)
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
