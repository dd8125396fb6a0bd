// The address a stored media path is shown under. Addresses written while the service ran on a
// numeric host or localhost point at the service origin instead.
import { apiEnvironment } from './apiEnvironment'

const LOCAL_ORIGIN = /https?:\/\/(?:[\d.]+|localhost):\d+/g
const SERVED_MEDIA = ['/uploads/', '/avatars/']

export function getFullUrl(url: string | null | undefined): string {
  if (!url) return ''
  const server = apiEnvironment.getServerBaseUrl()
  if (/^https?:\/\//.test(url)) {
    const moved = url.replace(LOCAL_ORIGIN, server)
    // Only the address's own scheme is upgraded; the service origin is taken as configured.
    return moved.startsWith(server) ? moved : moved.replace(/^http:\/\//, 'https://')
  }
  if (SERVED_MEDIA.some((prefix) => url.startsWith(prefix))) return `${server}${url}`
  return url
}

export const urlHelper = { getFullUrl }
