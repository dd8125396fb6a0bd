// Where a shared link points. In the desktop shell the page's origin is the app's own, which
// nobody else can open, so links point at the product site instead.
import { apiEnvironment } from '@/core/api/apiEnvironment'
import { isDesktopShell } from '@/desktop/desktopShell'

export function shareOrigin(win: Window = window): string {
  return isDesktopShell(win) ? apiEnvironment.productOrigin() : win.location.origin
}
