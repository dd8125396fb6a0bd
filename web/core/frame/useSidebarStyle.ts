// The user-chosen look of the sidebar, applied as `data-sidebar-style` on the document element.
import { readonly, ref } from 'vue'
import { localStore } from '@/core/storage/safeStorage'

export const SIDEBAR_STYLE_KEY = 'brevana-sidebar-style'

export type SidebarStyleKey = 'classic' | 'paper'

export interface SidebarStyle {
  key: SidebarStyleKey
  name: string
  description: string
  preview: readonly [string, string, string]
  recommended: boolean
}

export const sidebarStyles: readonly SidebarStyle[] = [
  { key: 'classic', name: '深色经典', description: '延续当前深色导航，沉稳清晰', preview: ['#26302b', '#b7bfb7', '#b0813f'], recommended: false },
  { key: 'paper', name: '暖纸书脊', description: '与内容区统一，轻盈温暖', preview: ['#f3efe6', '#315947', '#a8752b'], recommended: true },
]

export function normalizeSidebarStyle(value: unknown): SidebarStyleKey {
  return value === 'paper' ? 'paper' : 'classic'
}

const current = ref<SidebarStyleKey>('classic')
let initialised = false

function apply(key: SidebarStyleKey): void {
  if (typeof document !== 'undefined') document.documentElement.setAttribute('data-sidebar-style', key)
}

export function initSidebarStyle(): void {
  if (initialised) return
  initialised = true
  current.value = normalizeSidebarStyle(localStore.get(SIDEBAR_STYLE_KEY))
  apply(current.value)
}

export function setSidebarStyle(key: string): void {
  const next = normalizeSidebarStyle(key)
  if (next === current.value) return
  current.value = next
  // Refused by the browser, the style lasts for this page.
  localStore.set(SIDEBAR_STYLE_KEY, next)
  apply(next)
}

export function useSidebarStyle() {
  initSidebarStyle()
  return { sidebarStyle: readonly(current), sidebarStyles, setSidebarStyle }
}

export function resetSidebarStyleForTests(): void {
  initialised = false
  current.value = 'classic'
}
