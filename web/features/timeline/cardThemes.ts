// The day card's seven looks.
export type DayCardThemeId = 'light' | 'dark' | 'warm' | 'aurora' | 'ocean' | 'dotgrid' | 'neon'

type Background = string | { gradient: 'vertical' | 'diagonal'; stops: Array<[number, string]> }

export interface DayCardTheme {
  id: DayCardThemeId
  name: string
  background: Background
  text: string
  date: string
  line: string
  footer: string
  time: string
  tag: string
  pattern?: 'dots' | 'diagonal-lines'
}

export const DAY_CARD_THEMES: readonly DayCardTheme[] = [
  { id: 'light', name: '简约白', background: '#ffffff', text: '#212529', date: '#6c757d', line: '#dee2e6', footer: '#adb5bd', time: '#868e96', tag: '#0d6efd' },
  { id: 'dark', name: '深色夜', background: '#1a1a2e', text: '#e9ecef', date: '#adb5bd', line: '#343a40', footer: '#6c757d', time: '#6c757d', tag: '#7dd3fc' },
  { id: 'warm', name: '暖纸棕', background: '#fdf8f0', text: '#5c4033', date: '#8d6e63', line: '#d7c5b5', footer: '#a1887f', time: '#a1887f', tag: '#e67e22' },
  { id: 'aurora', name: '极光紫', background: { gradient: 'vertical', stops: [[0, '#4c1d95'], [1, '#1e1b4b']] }, text: '#ede9fe', date: '#c4b5fd', line: '#4c1d95', footer: '#7c3aed', time: '#a78bfa', tag: '#f0abfc' },
  { id: 'ocean', name: '海洋蓝', background: { gradient: 'vertical', stops: [[0, '#0c4a6e'], [1, '#0f172a']] }, text: '#e0f2fe', date: '#7dd3fc', line: '#075985', footer: '#0ea5e9', time: '#38bdf8', tag: '#a5f3fc' },
  { id: 'dotgrid', name: '网格纸', background: '#f7f6f3', pattern: 'dots', text: '#1a1a1a', date: '#8b7d6b', line: 'rgba(0,0,0,0.12)', footer: '#9e8e7a', time: '#9e8e7a', tag: '#6b5e4f' },
  { id: 'neon', name: '霓虹渐变', background: { gradient: 'diagonal', stops: [[0, '#0f0020'], [0.45, '#5b0099'], [1, '#c2185b']] }, pattern: 'diagonal-lines', text: '#ffffff', date: '#e0b8ff', line: 'rgba(255,255,255,0.15)', footer: '#c77dff', time: '#d7b3ff', tag: '#ff9de2' },
]
