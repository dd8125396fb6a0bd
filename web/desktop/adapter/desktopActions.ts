// The adapter's five actions over the shell: save a download, open externally, open an image or a document in
// a document window, and report a failure in a native dialog.
import { messageDialog, saveDialog } from '../bridge/dialog'
import { openUrl } from '../bridge/opener'
import { openDocumentWindow, saveFile } from '../bridge/shellCommands'
import { extensionOf } from './fileName'

export async function saveDownload(address: string, name: string, fetcher: typeof fetch = fetch): Promise<void> {
  const response = await fetcher(address)
  if (!response.ok) throw new Error(`下载失败（${response.status}）`)
  const bytes = new Uint8Array(await response.arrayBuffer())
  const extension = extensionOf(name)
  const filters = extension ? [{ name: extension.toUpperCase(), extensions: [extension] }] : undefined
  const path = await saveDialog({ defaultPath: name, ...(filters ? { filters } : {}) })
  if (path === null || path === undefined) return
  await saveFile(path, bytes)
}

export async function openExternally(address: string): Promise<void> {
  await openUrl(address)
}

function dataUrlOf(blob: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader()
    reader.onload = () => resolve(String(reader.result))
    reader.onerror = () => reject(reader.error ?? new Error('无法打开图片'))
    reader.readAsDataURL(blob)
  })
}

const attribute = (text: string) => text.replace(/&/g, '&amp;').replace(/"/g, '&quot;')

export function imageDocument(dataUrl: string): string {
  return `<!doctype html><html><head><meta charset="utf-8"></head><body style="margin:0"><img style="max-width:100%;height:auto" src="${attribute(dataUrl)}"></body></html>`
}

export async function openImage(address: string, fetcher: typeof fetch = fetch): Promise<void> {
  const response = await fetcher(address)
  if (!response.ok) throw new Error('无法打开图片')
  await openDocumentWindow(imageDocument(await dataUrlOf(await response.blob())), false)
}

export async function openDocument(html: string, print: boolean): Promise<void> {
  // DOMPurify is loaded with the first written document, not with every page's first load.
  const { sanitizeDocument } = await import('../documentSanitizer')
  await openDocumentWindow(sanitizeDocument(html), print)
}

export function errorMessage(error: unknown): string {
  return error instanceof Error ? error.message : String(error)
}

export function report(error: unknown): void {
  console.error('[desktop]', error)
  void messageDialog(`操作未完成：${errorMessage(error)}`, { title: '溪笺', kind: 'error' }).catch(() => undefined)
}
