// The document window's page: shows the handed-over document as its own, adds a print/close toolbar and,
// when asked, prints once fonts and images are ready.
import { sanitizeDocument } from '../documentSanitizer'

export interface DocumentPayload {
  html: string
  autoPrint: boolean
}

declare global {
  interface Window {
    __VELQUORA_DOCUMENT__?: unknown
  }
}

export const TOOLBAR_ID = 'desktop-print-tools'
export const PRINT_DELAY_MS = 200

const TOOLBAR_STYLE = `#${TOOLBAR_ID}{position:fixed;right:16px;top:12px;display:flex;gap:8px;z-index:99999}
#${TOOLBAR_ID} button{padding:8px 14px;cursor:pointer}
@media print{#${TOOLBAR_ID}{display:none!important}}`

export function readPayload(value: unknown): DocumentPayload | null {
  if (!value || typeof value !== 'object') return null
  const { html, autoPrint } = value as Record<string, unknown>
  if (typeof html !== 'string') return null
  return { html, autoPrint: autoPrint === true }
}

/** Moves the cleaned document's head elements and body into the page; nothing of it runs. */
export function showDocument(page: Document, html: string): void {
  const parsed = new DOMParser().parseFromString(sanitizeDocument(html), 'text/html')
  page.head.append(...Array.from(parsed.head.children))
  page.body.replaceChildren(...Array.from(parsed.body.childNodes))
}

export interface ToolbarActions {
  print(): unknown
  close(): unknown
}

export function addToolbar(page: Document, actions: ToolbarActions): HTMLElement {
  const style = page.createElement('style')
  style.textContent = TOOLBAR_STYLE
  page.head.append(style)
  const tools = page.createElement('div')
  tools.id = TOOLBAR_ID
  for (const [text, action] of [['打印 / 存为 PDF', actions.print], ['关闭', actions.close]] as const) {
    const button = page.createElement('button')
    button.type = 'button'
    button.textContent = text
    button.addEventListener('click', () => void action())
    tools.append(button)
  }
  page.body.append(tools)
  return tools
}

/** Settles when the fonts are loaded, every image has decoded or failed to, and the delay has passed. */
export async function readyToPrint(page: Document, delay: (ms: number) => Promise<void>): Promise<void> {
  await page.fonts?.ready
  await Promise.all(Array.from(page.querySelectorAll('img'), (image) => image.decode().catch(() => undefined)))
  await delay(PRINT_DELAY_MS)
}
