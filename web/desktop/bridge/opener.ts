// Opens a web, mail or telephone address with the system's default program.
import { invokePlugin } from './invoke'

export function openUrl(url: string): Promise<null> {
  return invokePlugin<null>('opener', 'open_url', { url })
}
