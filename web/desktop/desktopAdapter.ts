// Inside the shell's web view some browser behaviours do nothing or the wrong thing: downloads, links to other
// sites, images opened in a new tab, documents written into a new window. The adapter routes them to the shell.
import { apiEnvironment } from '@/core/api/apiEnvironment'
import { isDesktopShell } from './desktopShell'

/** "macos" when the browser's platform string names a Mac, else "windows". */
export function platformMarker(platform: string): 'macos' | 'windows' {
  return platform.toLowerCase().includes('mac') ? 'macos' : 'windows'
}

// The embedded site is served on "localhost", which is also the shell's asset host.
const SITE_HOSTS = ['localhost']

/**
 * Runs first in the main window of the desktop shell, before the core starts: the app opens at the sign-in
 * page instead of the web site's landing page and the document carries the platform marker at once; downloads,
 * links, window.open and printing go through the shell once the returned promise settles.
 */
export async function installDesktopAdapter(win: typeof window = window): Promise<void> {
  if (!isDesktopShell(win)) return
  if (win.location.pathname === '/') win.history.replaceState(win.history.state, '', '/login')
  win.document.documentElement.dataset.platform = platformMarker(win.navigator.platform)
  const { installHooks } = await import('./adapter/adapterHooks')
  installHooks(win, { siteHosts: SITE_HOSTS, productOrigin: apiEnvironment.productOrigin() })
}
