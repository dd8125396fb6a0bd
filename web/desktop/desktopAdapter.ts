import { isDesktopShell } from './desktopShell'

/** "macos" when the browser's platform string names a Mac, else "windows". */
export function platformMarker(platform: string): 'macos' | 'windows' {
  return platform.toLowerCase().includes('mac') ? 'macos' : 'windows'
}

/**
 * Runs first in the main window of the desktop shell, before the core starts: the app opens at the
 * sign-in page instead of the web site's landing page, and the document carries the platform marker.
 */
export function installDesktopAdapter(win: Window = window): void {
  if (!isDesktopShell(win)) return
  if (win.location.pathname === '/') win.history.replaceState(win.history.state, '', '/login')
  win.document.documentElement.dataset.platform = platformMarker(win.navigator.platform)
}
