// What the desktop adapter does with a link or a window.open address. Pure: no DOM, no shell.

export type LinkAction =
  | { kind: 'external'; url: string }
  | { kind: 'download'; url: string; name: string }
  | { kind: 'image'; url: string }

export interface LinkFacts {
  /** The resolved address (the element's `href`). */
  href: string
  /** The written address attribute; a link without one has nothing to download. */
  rawHref: string | null
  target: string
  /** The `download` attribute's value; null when the link has none. */
  download: string | null
}

export interface Hosts {
  /** Host names of the embedded web site: the loopback name and the shell's asset host. */
  siteHosts: readonly string[]
  productOrigin: string
}

const DOWNLOAD_PAGE = /^\/downloads?(?:\/|$)/
const EXTERNAL_SCHEME = /^(?:https?|mailto):/i
const IMAGE_ADDRESS = /\.(?:png|jpe?g|webp|gif|svg)(?:[?#]|$)/i

/** The product web site's copy of a download page of the embedded site, or null. */
export function downloadPageAddress(address: string, page: string, hosts: Hosts): string | null {
  let url: URL
  try {
    url = new URL(address, page)
  } catch {
    return null
  }
  if (!hosts.siteHosts.includes(url.hostname) || !DOWNLOAD_PAGE.test(url.pathname)) return null
  return `${hosts.productOrigin}${url.pathname}${url.search}${url.hash}`
}

export function decideLink(link: LinkFacts, page: string, hosts: Hosts): LinkAction | null {
  const product = downloadPageAddress(link.href, page, hosts)
  if (product) return { kind: 'external', url: product }
  if (link.download !== null && link.rawHref) return { kind: 'download', url: link.href, name: link.download }
  if (link.target !== '_blank') return null
  if (EXTERNAL_SCHEME.test(link.href)) return { kind: 'external', url: link.href }
  if (IMAGE_ADDRESS.test(link.href)) return { kind: 'image', url: link.href }
  return null
}

export type OpenAction = { kind: 'collect' } | { kind: 'external'; url: string } | { kind: 'builtin' }

export function decideWindowOpen(address: string | URL | undefined, page: string, hosts: Hosts): OpenAction {
  const text = address === undefined ? '' : String(address)
  if (text === '' || text === 'about:blank') return { kind: 'collect' }
  const product = downloadPageAddress(text, page, hosts)
  if (product) return { kind: 'external', url: product }
  let resolved: string
  try {
    resolved = new URL(text, page).href
  } catch {
    return { kind: 'builtin' }
  }
  return EXTERNAL_SCHEME.test(resolved) ? { kind: 'external', url: resolved } : { kind: 'builtin' }
}
