// The sidebar's collapsed state as stored: "1" collapsed, "0" expanded; anything else collapsed.
import { localStore } from '@/core/storage/safeStorage'

export const SIDEBAR_COLLAPSED_KEY = 'brevana-sidebar-collapsed'

export function readSidebarCollapsed(): boolean {
  return localStore.get(SIDEBAR_COLLAPSED_KEY) !== '0'
}

/** Refused by the browser, the state lasts for this page. */
export function writeSidebarCollapsed(collapsed: boolean): void {
  localStore.set(SIDEBAR_COLLAPSED_KEY, collapsed ? '1' : '0')
}
