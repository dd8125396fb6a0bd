// The sidebar's collapsed state as stored: "1" collapsed, "0" expanded; anything else collapsed.

export const SIDEBAR_COLLAPSED_KEY = 'brevana-sidebar-collapsed'

export function readSidebarCollapsed(): boolean {
  try {
    return localStorage.getItem(SIDEBAR_COLLAPSED_KEY) !== '0'
  } catch {
    return true
  }
}

export function writeSidebarCollapsed(collapsed: boolean): void {
  try {
    localStorage.setItem(SIDEBAR_COLLAPSED_KEY, collapsed ? '1' : '0')
  } catch {
    // the state lasts for this page
  }
}
