// The report dialog's looks and fonts, kept in local storage; without a chosen font it follows the interface theme.
import '../analyticsTexts'
import { appI18n } from '@/core/i18n/appI18n'
import { localStore } from '@/core/storage/safeStorage'

export const REPORT_THEMES = [
  { id: 'ink', name: '静墨信笺', swatch: '#b0813f' }, { id: 'dawn', name: '暖阳晨曦', swatch: '#c06a45' },
  { id: 'night', name: '黛山夜', swatch: '#232833' }, { id: 'rouge', name: '胭脂笺', swatch: '#a8432f' },
  { id: 'bamboo', name: '青竹白', swatch: '#4a8a72' },
] as const
export const REPORT_FONTS = [
  { id: 'song', name: '宋体信笺', family: '"Songti SC", "Noto Serif CJK SC", serif' },
  { id: 'hei', name: '黑体现代', family: '"PingFang SC", "Noto Sans CJK SC", sans-serif' },
  { id: 'kai', name: '楷体', family: '"Kaiti SC", "KaiTi", "AR PL UKai CN", serif' },
  { id: 'fangsong', name: '仿宋', family: '"FangSong", "STFangsong", serif' },
  { id: 'yuan', name: '圆体', family: '"Yuanti SC", "Noto Sans CJK SC", sans-serif' },
  { id: 'shou', name: '手写', family: '"Xingkai SC", "HanziPen SC", cursive' },
] as const

export type ReportThemeId = (typeof REPORT_THEMES)[number]['id']
export type ReportFontId = (typeof REPORT_FONTS)[number]['id']

export const THEME_KEY = 'ai_report_theme'
export const FONT_KEY = 'ai_report_font'

const THEME_FONTS: Record<string, ReportFontId> = { classic: 'hei', ink: 'song', mist: 'yuan', cream: 'kai', night: 'song' }

export function storedTheme(): ReportThemeId {
  const held = localStore.get(THEME_KEY)
  return REPORT_THEMES.some((t) => t.id === held) ? (held as ReportThemeId) : 'ink'
}

export function storedFont(): ReportFontId | null {
  const held = localStore.get(FONT_KEY)
  return REPORT_FONTS.some((f) => f.id === held) ? (held as ReportFontId) : null
}

export const fontForInterface = (dataTheme: string | null) => THEME_FONTS[dataTheme ?? ''] ?? 'song'

/** "时间记录分析" or "待办分析" and the dates as YYYY/MM/DD, one date when equal. */
export function reportSubtitle(meta: { analysisType: string; startDate: string; endDate: string } | null, periodLabel: string): string {
  if (!meta) return periodLabel
  const d = (x: string) => x.replaceAll('-', '/')
  const dates = meta.startDate === meta.endDate ? d(meta.startDate) : `${d(meta.startDate)}–${d(meta.endDate)}`
  return `${appI18n.global.t(`analytics.aiAnalysis.kinds.${meta.analysisType === 'todo' ? 'todo' : 'records'}`)} ${dates}`
}
