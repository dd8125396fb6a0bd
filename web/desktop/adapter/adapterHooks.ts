// The hooks that route the shell's downloads, links, window.open and written documents. They load only
// inside the shell, so that a browser's first load does not carry them.
import { openDocument, openExternally, openImage, report, saveDownload } from './desktopActions'
import { createCollectingWindow } from './collectingWindow'
import { sanitizeFileName } from './fileName'
import { decideLink, decideWindowOpen, type Hosts, type LinkAction } from './linkDecision'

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
