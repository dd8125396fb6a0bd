// Card themes of the kanban board, stored under `inbox_theme` and shared with the inbox.

export interface KanbanTheme {
  id: string
  name: string
  description: string
}

export const KANBAN_THEME_KEY = 'inbox_theme'
export const DEFAULT_KANBAN_THEME = 'default'

export const KANBAN_THEMES: readonly KanbanTheme[] = [
  { id: 'default', name: '默认主题', description: '纯净无色 · 简约初始' },
  { id: 'classic-sticky', name: '经典贴纸', description: '经典配色 · 缤纷便签' },
  { id: 'ocean-breeze', name: '海洋微风', description: '清凉海风 · 碧海蓝天' },
  { id: 'warm-sunset', name: '暖阳夕照', description: '温暖舒心 · 日落余晖' },
  { id: 'fresh-mint', name: '清新薄荷', description: '清爽舒适 · 自然清新' },
  { id: 'vintage-paper', name: '复古纸张', description: '怀旧复古 · 岁月质感' },
  { id: 'pastel-soft', name: '马卡龙柔', description: '柔和淡雅 · 温柔治愈' },
  { id: 'modern-chic', name: '摩登时尚', description: '时尚前卫 · 高级质感' },
  { id: 'minimalist-white', name: '极简白色', description: '纯净简约 · 极致清爽' },
  { id: 'cherry-blossom', name: '樱花粉', description: '浪漫温柔 · 少女情怀' },
  { id: 'deep-blue', name: '深邃蓝', description: '沉稳专业 · 宁静致远' },
]

export function kanbanThemeName(id: string): string {
  return KANBAN_THEMES.find((theme) => theme.id === id)?.name ?? KANBAN_THEMES[0]!.name
}

/** The stored theme; a value outside the list is replaced by the default and written back. */
export function readKanbanTheme(storage: Pick<Storage, 'getItem' | 'setItem'> = localStorage): string {
  try {
    const stored = storage.getItem(KANBAN_THEME_KEY)
    if (stored && KANBAN_THEMES.some((theme) => theme.id === stored)) return stored
    storage.setItem(KANBAN_THEME_KEY, DEFAULT_KANBAN_THEME)
  } catch {
    // Storage may be unavailable; the default still applies.
  }
  return DEFAULT_KANBAN_THEME
}

export function storeKanbanTheme(id: string, storage: Pick<Storage, 'setItem'> = localStorage): void {
  try {
    storage.setItem(KANBAN_THEME_KEY, id)
  } catch {
    // The choice still holds while the page lives.
  }
}
