// Each theme's name is the journal text `card.themeNames.<id>`.
export type CardThemeId = 'light' | 'dark' | 'warm' | 'aurora' | 'ocean' | 'dotgrid' | 'neon'

export interface CardTheme {
  id: CardThemeId
  background: string | { gradient: 'vertical' | 'diagonal'; stops: Array<[number, string]> }
  text: string
  date: string
  rule: string
  footer: string
  swatch: string
  pattern?: 'grid' | 'diagonal-lines'
}

export const CARD_THEMES: CardTheme[] = [
  { id: 'light', background: '#ffffff', text: '#212529', date: '#6c757d', rule: '#dee2e6', footer: '#adb5bd', swatch: '#f8f9fa' },
  { id: 'dark', background: '#1a1a2e', text: '#e9ecef', date: '#adb5bd', rule: '#343a40', footer: '#6c757d', swatch: '#212529' },
  { id: 'warm', background: '#fdf8f0', text: '#5c4033', date: '#8d6e63', rule: '#d7c5b5', footer: '#a1887f', swatch: '#f5ebe0' },
  {
    id: 'aurora', background: { gradient: 'vertical', stops: [[0, '#4c1d95'], [1, '#1e1b4b']] },
    text: '#ede9fe', date: '#c4b5fd', rule: '#4c1d95', footer: '#7c3aed', swatch: '#7c3aed',
  },
  {
    id: 'ocean', background: { gradient: 'vertical', stops: [[0, '#0c4a6e'], [1, '#0f172a']] },
    text: '#e0f2fe', date: '#7dd3fc', rule: '#075985', footer: '#0ea5e9', swatch: '#0ea5e9',
  },
  {
    id: 'dotgrid', background: '#f7f6f3', pattern: 'grid',
    text: '#1a1a1a', date: '#8b7d6b', rule: 'rgba(0,0,0,0.12)', footer: '#9e8e7a', swatch: '#e0d9cc',
  },
  {
    id: 'neon', background: { gradient: 'diagonal', stops: [[0, '#0f0020'], [0.45, '#5b0099'], [1, '#c2185b']] },
    pattern: 'diagonal-lines', text: '#ffffff', date: '#e0b8ff', rule: 'rgba(255,255,255,0.15)', footer: '#c77dff', swatch: '#9c4dcc',
  },
]
