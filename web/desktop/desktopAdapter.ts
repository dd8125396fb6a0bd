// Inside the shell's web view some browser behaviours do nothing or the wrong thing: downloads, links to other
// sites, images opened in a new tab, documents written into a new window. The adapter routes them to the shell.
import { apiEnvironment } from '@/core/api/apiEnvironment'
import { openDocument, openExternally, openImage, report, saveDownload } from './adapter/desktopActions'
import { createCollectingWindow } from './adapter/collectingWindow'
import { sanitizeFileName } from './adapter/fileName'
import { decideLink, decideWindowOpen, type Hosts, type LinkAction } from './adapter/linkDecision'
import { isDesktopShell } from './desktopShell'

/** "macos" when the browser's platform string names a Mac, else "windows". */
export function platformMarker(platform: string): 'macos' | 'windows' {
  return platform.toLowerCase().includes('mac') ? 'macos' : 'windows'
}

// The embedded site is served on "localhost", which is also the shell's asset host.
const SITE_HOSTS = ['localhost']

function linkFacts(link: HTMLAnchorElement) {
  return { href: link.href, rawHref: link.getAttribute('href'), target: link.target, download: link.getAttribute('download') }
}

/** Puts the hooks in place and returns what takes them out again (for tests; the page keeps them). */
export function installHooks(win: typeof window, hosts: Hosts): () => void {
  const Anchor = win.HTMLAnchorElement
  const realClick = Anchor.prototype.click
  const realDispatch = Anchor.prototype.dispatchEvent
  const realRevoke = win.URL.revokeObjectURL
  const realOpen = win.open
  const pending = new Set<string>()
  const detached = (work: Promise<void>) => void work.catch(report)

  function run(action: LinkAction): void {
    if (action.kind === 'external') return detached(openExternally(action.url))
    if (action.kind === 'image') return detached(openImage(action.url))
    const { url } = action
    pending.add(url)
    detached(
      saveDownload(url, sanitizeFileName(action.name)).finally(() => {
        pending.delete(url)
        if (url.startsWith('blob:')) realRevoke.call(win.URL, url)
      }),
    )
  }

  function handled(link: HTMLAnchorElement): boolean {
    const action = decideLink(linkFacts(link), win.location.href, hosts)
    if (action) run(action)
    return action !== null
  }

  Anchor.prototype.click = function (this: HTMLAnchorElement) {
    if (!handled(this)) realClick.call(this)
  }
  Anchor.prototype.dispatchEvent = function (this: HTMLAnchorElement, event: Event) {
    if (event.type === 'click' && handled(this)) return false
    return realDispatch.call(this, event)
  }
  const onClick = (event: Event) => {
    const link = event.composedPath().find((node): node is HTMLAnchorElement => node instanceof Anchor)
    if (!link || !handled(link)) return
    event.preventDefault()
    event.stopImmediatePropagation()
  }
  win.document.addEventListener('click', onClick, true)
  win.URL.revokeObjectURL = (url: string) => {
    if (!pending.has(url)) realRevoke.call(win.URL, url)
  }
  win.open = (address?: string | URL, target?: string, features?: string) => {
    const action = decideWindowOpen(address, win.location.href, hosts)
    if (action.kind === 'collect') {
      return createCollectingWindow(({ html, print }) => detached(openDocument(html, print)), report) as unknown as Window
    }
    if (action.kind === 'external') {
      detached(openExternally(action.url))
      return null
    }
    return realOpen.call(win, address, target, features)
  }

  return () => {
    Anchor.prototype.click = realClick
    Anchor.prototype.dispatchEvent = realDispatch
    win.document.removeEventListener('click', onClick, true)
    win.URL.revokeObjectURL = realRevoke
    win.open = realOpen
  }
}

/**
 * Runs first in the main window of the desktop shell, before the core starts: the app opens at the sign-in
 * page instead of the web site's landing page, the document carries the platform marker, and downloads,
 * links, window.open and printing go through the shell.
 */
export function installDesktopAdapter(win: typeof window = window): void {
  if (!isDesktopShell(win)) return
  if (win.location.pathname === '/') win.history.replaceState(win.history.state, '', '/login')
  win.document.documentElement.dataset.platform = platformMarker(win.navigator.platform)
  installHooks(win, { siteHosts: SITE_HOSTS, productOrigin: apiEnvironment.productOrigin() })
}
