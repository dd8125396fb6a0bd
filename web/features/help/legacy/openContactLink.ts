import { isDesktopShell } from '@/desktop/desktopShell'

/**
 * Opens a contact item's link. In a browser a mail link goes through the page location and others open in a new
 * window; inside the shell a mail link goes to the system opener, since the web view cannot show `mailto:`.
 */
export async function openContactLink(link: string): Promise<void> {
  if (link.startsWith('mailto:')) {
    if (isDesktopShell()) {
      const { openExternally } = await import('@/desktop/adapter/desktopActions')
      await openExternally(link)
    } else {
      window.location.href = link
    }
    return
  }
  if (/^https?:/i.test(link)) window.open(link, '_blank', 'noopener,noreferrer')
}
