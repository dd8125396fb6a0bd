// What a day theme's importance level reads as; 0 and absent are an ordinary day.
export interface DayThemeLevel {
  meaning: string
  label: string
  seal: string
}

const ORDINARY: DayThemeLevel = { meaning: '普通', label: '普通', seal: '' }
const LEVELS: Record<number, DayThemeLevel> = {
  1: { meaning: '重大喜事', label: '重大', seal: '重' },
  2: { meaning: '纪念日', label: '纪念', seal: '念' },
  3: { meaning: '有意义的日子', label: '有意义', seal: '意' },
}

export function dayThemeLevel(level: number | null | undefined): DayThemeLevel {
  return (level && LEVELS[level]) || ORDINARY
}
