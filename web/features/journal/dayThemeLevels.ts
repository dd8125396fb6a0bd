// What a day theme's importance level reads as; 0 and absent are an ordinary day. The seal is the
// stamp's one character, drawn as a mark in every language; the label is the interface text.
import './journalTexts'
import { appI18n } from '@/core/i18n/appI18n'

export interface DayThemeLevel {
  label: string
  seal: string
}

const SEALS: Record<number, string> = { 1: '重', 2: '念', 3: '意' }

export function dayThemeLevel(level: number | null | undefined): DayThemeLevel {
  const known = level && SEALS[level] ? level : 0
  return { label: appI18n.global.t(`diary.day.levels.${known}`), seal: SEALS[known] ?? '' }
}
